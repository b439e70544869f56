#pragma once
#include <QString>

namespace mq {

// The one lock of a file that is read, changed and written again (a settings file,
// the leftover list): held from the read to the rename, so that two running copies
// (or two threads) that change one file follow one another and the second reads
// what the first wrote.
//
// It is an exclusive flock() on a small hidden file beside the file, ".<name>.lock",
// which is created when needed and removed again by the holder before it lets go;
// a lock file removed under a waiter is noticed and the waiter starts again on the
// new one. The lock file is opened without following a link and must be a regular
// file: anything else in its place is refused, never waited on. Taking the lock
// never blocks: it is tried again and again up to waitBound() and then given up
// (busy()). The system lets go of the lock of a program that ends, however it ends.
class FileLock {
public:
    static constexpr int kDefaultWaitMs = 5000;

    // The lock of `path` (the file itself need not exist); not taken yet.
    explicit FileLock(const QString &path);
    ~FileLock(); // lets go
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Takes the lock, waiting at most waitBound(). False when it was not taken:
    // busy() when another holder kept it all that time, otherwise the lock file
    // could not be made or opened (errorString() says why).
    bool lock();
    void unlock();
    bool isLocked() const { return fd_ >= 0; }
    bool busy() const { return busy_; }
    // Why lock() failed, in Chinese: what stands in the lock file's place, that the
    // lock file is there and cannot be opened (named as the lock file), or why it
    // could not be made, as a write in its folder would be refused.
    QString errorString() const { return error_; }
    QString lockPath() const { return lockPath_; }

    // How long lock() waits for another holder, in milliseconds, for every lock of
    // the process (tests make it short).
    static int waitBound();
    static void setWaitBound(int ms);

private:
    // One attempt: 1 taken, 0 held by another (try again), -1 failed.
    int tryOnce();

    QString lockPath_;
    int fd_ = -1;
    bool busy_ = false;
    QString error_;
};

} // namespace mq
