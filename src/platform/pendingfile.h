#pragma once
#include "processgone.h"
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace mq {

class LeftoverList;

// A file written whole: the content goes to a temporary file beside the target
// (hidden, named after the target and this process), held in memory and handed to
// the system in large blocks (kBufferSize), each one checked, and commit() writes
// the rest, checks it reached the disk whole and puts the complete file in the
// target's place in one rename. Until then the target is exactly as it was; a
// failed or abandoned write (or a killed program) never leaves a short file under
// the target's name. Temporary files of a program that is gone are removed at the
// next start: removeLeftovers() for the folders the program cleans, and the
// program's LeftoverList for the ones it wrote anywhere else.
//
// The target is the file a link points to, so a linked settings file stays linked.
// A target that exists but is no regular file (a folder, a pipe, a device, a link
// that leads round in a circle) is refused, never written through. The replaced
// file keeps its permissions.
//
// errorString() gives the reason in Chinese ("磁盘空间不足（磁盘已满）", a read-only
// disk, no permission, ...), without the file's name: callers say which file.
class PendingFile {
public:
    // What is held in memory before it goes to the system in one write.
    static constexpr qint64 kBufferSize = 64 * 1024;

    // Whether commit() waits until the content and the rename are on the disk. Every
    // file the user keeps does; a spool file, which the print server reads at once
    // and which is removed then, need not outlast a power cut (one that is kept
    // after all is made durable where it is kept: makeDurable()).
    enum class Sync { ToDisk, Skip };

    // `listed`: a temporary file outside the folders cleaned at start is noted in
    // the leftover list (LeftoverList); false for a file in a folder that goes with
    // the program's run (the print spool), which needs no note.
    explicit PendingFile(QString target, bool listed = true, Sync sync = Sync::ToDisk);
    ~PendingFile(); // discards what was not committed
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    // Creates the temporary file. False when it cannot be (see errorString()).
    bool open();
    // The open temporary file as a write-only device. Null before open(). What
    // is written goes to memory and, each time kBufferSize is reached, to the
    // disk: a block the disk refuses fails the write that fills it and every
    // write after it, and at the latest commit().
    QIODevice *device() const;
    bool write(const QByteArray &data);
    // False once a block was refused (errorString() says why).
    bool healthy() const;
    // The bytes taken so far, those on the disk and those still in memory.
    qint64 bytesWritten() const;
    // Makes the written content the target: flushed to the disk, its size checked,
    // then renamed into place. False on failure: the target is untouched and the
    // temporary file is gone. `check`, when given, looks at the complete file (by
    // the temporary file's path) just before the rename: a reason it returns fails
    // the commit with that reason (errorString()).
    using Check = std::function<QString(const QString &written)>;
    bool commit(const Check &check = {});
    // Removes the temporary file; the target is untouched.
    void discard();

    QString targetPath() const { return target_; }
    QString errorString() const;

    // Writes `data` as the whole of `path` (see the class). On failure the file is as
    // it was and `why` (if given) holds the reason.
    static bool writeWhole(const QString &path, const QByteArray &data, QString *why = nullptr);
    // Puts a complete file that was written without Sync::ToDisk (a spool file moved
    // to where the user keeps it) and its name in its folder on the disk. False
    // when the system refused (`why` says why).
    static bool makeDurable(const QString &path, QString *why = nullptr);
    // The call that puts a file's or a folder's content on the disk, fsync() unless
    // one is set here (tests count what reaches the disk); nullptr sets fsync()
    // again. Returns the call set before.
    using SyncCall = int (*)(int fd);
    static SyncCall setSyncCall(SyncCall call);
    // Removes, in `folder`, the temporary files that a program no longer running
    // left behind. Returns how many.
    static int removeLeftovers(const QString &folder);
    // The process in the name of a temporary file of this class at `path` (its id
    // and start; the id alone in a name of an older version); no id when the name
    // is no such name (ProcessGone::pidOf()).
    static ProcessGone::Mark markOf(const QString &path);
    // markOf(path).pid.
    static qint64 writerOf(const QString &path);
    // True when `path` bears the name of a temporary file of this class and the
    // program that wrote it is no longer running (ProcessGone::gone()).
    static bool isLeftover(const QString &path);

private:
    class Device;
    void fail(int systemError, qint64 bytesNeeded);
    void removeTemp();
    void forgetTemp();

    QString target_;
    bool listed_ = true;
    Sync sync_ = Sync::ToDisk;
    QString temp_;
    std::unique_ptr<Device> device_;
    // The list the temporary file is noted in while it exists (none when it lies
    // in a folder cleaned at start).
    std::shared_ptr<LeftoverList> listedIn_;
    QString error_;
    bool committed_ = false;
};

} // namespace mq
