/*
 * Checks a path by name, opens it, then checks the open descriptor again, because the name may
 * lead elsewhere by then. The size from fstat gives only an early refusal; the read loop enforces
 * the limit itself. A missing file counts as success, reported through its own flag.
 */
#include "regularfile.h"
#include "fileerrortext.h"
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mq {

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("是一个文件夹，不是文件");
    if (S_ISFIFO(mode))
        return QStringLiteral("是一个管道（FIFO），不是普通文件");
    if (S_ISCHR(mode))
        return QStringLiteral("是一个设备（字符设备），不是普通文件");
    if (S_ISBLK(mode))
        return QStringLiteral("是一个设备（块设备），不是普通文件");
    if (S_ISSOCK(mode))
        return QStringLiteral("是一个套接字，不是普通文件");
    // Reached only through lstat, since stat reports the link's target.
    if (S_ISLNK(mode))
        return QStringLiteral("是一个符号链接，不是普通文件");
    if (!S_ISREG(mode))
        return QStringLiteral("不是普通文件");
    return {};
}

} // namespace

QString notRegularFile(const QString &path, FileLinks links)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    // A failed look, ELOOP aside, gives an empty text, so a missing path passes here and open()
    // settles what is wrong.
    if ((links == FileLinks::Follow ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0)
        return errno == ELOOP ? FileErrorText::linkLoop() : QString();
    return kindOf(st.st_mode);
}

bool readRegularFile(const QString &path, qint64 limit, QByteArray *data, QString *why, bool *absent, FileLinks links,
                     bool *cut)
{
    *absent = false;
    if (cut)
        *cut = false;
    const QByteArray name = QFile::encodeName(path);
    if (const QString kind = notRegularFile(path, links); !kind.isEmpty()) {
        *why = kind;
        return false;
    }
    // Never waits on the file, whatever it has become since it was looked at.
    const int fd = ::open(name.constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == FileLinks::Refuse ? O_NOFOLLOW : 0));
    if (fd < 0) {
        const int e = errno;
        // Absence is decided here, after the first look let the path through; data stays
        // untouched.
        if (e == ENOENT) {
            *absent = true;
            return true;
        }
        *why = notRegularFile(path, links); // a link put there since it was looked at
        if (why->isEmpty())
            *why = FileErrorText::reading(QFileDevice::OpenError, path);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    // With O_NONBLOCK a FIFO opens for reading at once, so the type is checked again before any
    // read.
    if (ok && !S_ISREG(st.st_mode)) {
        *why = notRegularFile(path, links);
        if (why->isEmpty())
            *why = QStringLiteral("不是普通文件");
        ok = false;
    } else if (ok && st.st_size > limit && !cut) {
        *why = QStringLiteral("有 %1 字节，超过上限（%2 字节），不是程序的文件").arg(st.st_size).arg(limit);
        ok = false;
    } else if (ok) {
        // One byte of room beyond the limit tells a full file from a larger one: with limit 4, a
        // file grown to 9 bytes stops at got = 5, a 4-byte file at got = 4.
        data->resize(limit + 1);
        qint64 got = 0;
        while (got <= limit) {
            const ssize_t n = ::read(fd, data->data() + got, static_cast<size_t>(limit + 1 - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                *why = FileErrorText::of(QFileDevice::ReadError);
                ok = false;
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        // Trims the unused room; after a read error the partial content is dropped.
        data->resize(ok ? got : 0);
        if (ok && got > limit && cut) {
            data->resize(limit);
            *cut = true;
        } else if (ok && got > limit) {
            *why = QStringLiteral("超过上限（%1 字节），不是程序的文件").arg(limit);
            ok = false;
        }
    }
    if (!ok && why->isEmpty())
        *why = FileErrorText::of(QFileDevice::ReadError);
    ::close(fd);
    return ok;
}

} // namespace mq
