#include "filelock.h"
#include "regularfile.h"
#include "fileerrortext.h"
#include "pendingfile.h"
#include "samefile.h"
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mq {

namespace {

std::atomic<int> waitMs = FileLock::kDefaultWaitMs;
// Between two attempts: short next to any save, long enough not to keep a core busy.
constexpr int kPollMs = 10;

// A disk that cannot lock at all (some network and FUSE disks).
bool noLocksHere(int e)
{
    return e == ENOLCK || e == EOPNOTSUPP || e == ENOSYS;
}

} // namespace

FileLock::FileLock(const QString &path)
{
    const QFileInfo file(path);
    lockPath_ = file.absoluteDir().filePath(QStringLiteral(".%1.lock").arg(file.fileName()));
}

FileLock::~FileLock()
{
    unlock();
}

int FileLock::waitBound()
{
    return waitMs.load();
}

void FileLock::setWaitBound(int ms)
{
    waitMs.store(ms);
}

bool FileLock::lock()
{
    if (isLocked())
        return true;
    busy_ = false;
    error_.clear();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const int r = tryOnce();
        if (r != 0)
            return r > 0;
        if (clock.elapsed() >= waitBound()) {
            busy_ = true;
            error_ = QStringLiteral("锁文件 %1 一直被另一个程序占用").arg(QDir::toNativeSeparators(lockPath_));
            return false;
        }
        QThread::msleep(kPollMs);
    }
}

int FileLock::tryOnce()
{
    const QByteArray name = QFile::encodeName(lockPath_);
    const QString native = QDir::toNativeSeparators(lockPath_);
    // Something else in the lock file's place is named; a lock file that cannot be
    // made is told as the file's own write would be (a read-only folder, ...).
    const auto notRegular = [&](const QString &kind) {
        error_ = QStringLiteral("锁文件 %1 %2").arg(native, kind.isEmpty() ? QStringLiteral("不是普通文件") : kind);
        return -1;
    };
    // Read-only is enough for flock, and lets a lock file another user made serve.
    const int fd =
        ::open(name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int e = errno;
        if (const QString kind = notRegularFile(lockPath_, FileLinks::Refuse); !kind.isEmpty())
            return notRegular(kind);
        struct stat st {};
        if (::lstat(name.constData(), &st) == 0) {
            // It is there and refuses this user: the lock file is named, not the file.
            error_ = QStringLiteral("锁文件 %1 无法打开：%2")
                         .arg(native, e == EACCES || e == EPERM
                                          ? QStringLiteral("没有读取它的权限")
                                          : FileErrorText::writing(QFileDevice::OpenError, lockPath_, 0, e));
            return -1;
        }
        error_ = FileErrorText::writing(QFileDevice::OpenError, lockPath_, 0, e);
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return notRegular(notRegularFile(lockPath_, FileLinks::Refuse));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        if (noLocksHere(e)) {
            // Saving goes on as it would without the lock, rather than never.
            qWarning().noquote() << "cannot lock" << lockPath_ << ":" << qt_error_string(e);
            fd_ = fd;
            return 1;
        }
        ::close(fd);
        if (e == EWOULDBLOCK || e == EINTR)
            return 0;
        error_ = QStringLiteral("锁文件 %1 无法加锁（%2）").arg(native, qt_error_string(e));
        return -1;
    }
    // The holder before may have removed the file between its opening and the lock:
    // a lock on a file no longer under the name guards nothing.
    struct stat there {};
    if (::lstat(name.constData(), &there) != 0 || !sameFile(opened, there)) {
        ::close(fd);
        return 0;
    }
    fd_ = fd;
    return 1;
}

void FileLock::unlock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so that a waiter that opened it sees it gone.
    const QByteArray name = QFile::encodeName(lockPath_);
    struct stat mine {}, there {};
    if (::fstat(fd_, &mine) == 0 && ::lstat(name.constData(), &there) == 0 && sameFile(mine, there))
        ::unlink(name.constData());
    ::close(fd_);
    fd_ = -1;
}

} // namespace mq
