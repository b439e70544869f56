#pragma once
#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace mq::test {

// A folder on a disk that fills up: a small tmpfs of `bytes` mounted for the test
// when it runs as root, else a plain folder with the size of every file this
// process writes limited to `bytes` (RLIMIT_FSIZE, SIGXFSZ ignored), so that writes
// past it fail with EFBIG. Either way a real write of the real file layer fails.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isValid() const { return valid_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString &name) const { return dir_.filePath(name); }
    // True when the folder is a mounted tmpfs (a full disk: ENOSPC), false when file
    // sizes are limited instead (EFBIG).
    bool isMounted() const { return mounted_; }
    // Fills the disk up to `leave` bytes of room (tmpfs only; with the size limit
    // every file already has its room).
    void fillLeaving(qint64 leave);
    // The Chinese reason a full write is expected to name.
    QString expectedReason() const;

private:
    QTemporaryDir dir_;
    bool valid_ = false;
    bool mounted_ = false;
    struct rlimit oldLimit_ {};
};

} // namespace mq::test
