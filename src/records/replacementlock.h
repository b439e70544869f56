#pragma once
#include <QString>

namespace mq {

// The lock of a database file that is about to be replaced by a rename (a
// restore): "BEGIN EXCLUSIVE" on a connection of its own, after waiting up to
// Database::kBusyTimeoutMs for the readers and writers of the file to finish.
// Held across the rename, it keeps every other connection, of this or another
// program, from writing into the file that goes: a writer waiting for it gets
// it only when the file is replaced, and WriteTransaction then refuses to write
// (Database::isReplaced). While it is held no transaction is open in the file,
// so no journal of it lies beside the file that comes. Released when it goes.
class ReplacementLock {
public:
    explicit ReplacementLock(QString filePath);
    ~ReplacementLock();
    ReplacementLock(const ReplacementLock &) = delete;
    ReplacementLock &operator=(const ReplacementLock &) = delete;

    // Takes the lock; a missing file needs none. False when another connection
    // kept the file: *error says why, as SqlErrorText tells it.
    bool take(QString *error);

private:
    void release();

    QString path_;
    QString name_;
};

} // namespace mq
