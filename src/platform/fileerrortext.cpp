#include "platform/fileerrortext.h"
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <climits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace mq {

namespace {

struct Entry {
    QFileDevice::FileError error;
    const char *text;
};

const Entry kTexts[] = {
    {QFileDevice::NoError, ""},
    {QFileDevice::ReadError, "读取文件时出错"},
    {QFileDevice::WriteError, "写入文件时出错"},
    {QFileDevice::FatalError, "文件操作发生严重错误"},
    {QFileDevice::ResourceError, "磁盘空间不足或系统资源不足"},
    {QFileDevice::OpenError, "文件无法打开"},
    {QFileDevice::AbortError, "文件操作被中止"},
    {QFileDevice::TimeOutError, "文件操作超时"},
    {QFileDevice::UnspecifiedError, "文件操作失败，系统没有给出原因"},
    {QFileDevice::RemoveError, "文件无法删除"},
    {QFileDevice::RenameError, "文件无法改名（替换原文件失败）"},
    {QFileDevice::PositionError, "无法定位到文件中的位置"},
    {QFileDevice::ResizeError, "文件大小无法改变"},
    {QFileDevice::PermissionsError, "文件权限无法修改"},
    {QFileDevice::CopyError, "文件无法复制"},
};

QString nativeFolder(const QFileInfo &file)
{
    return QDir::toNativeSeparators(file.absolutePath());
}

// The longest name of one file and the longest path the system takes, in bytes.
constexpr int kLongestName = NAME_MAX;
constexpr int kLongestPath = PATH_MAX - 1;

bool nameTooLong(const QFileInfo &file)
{
    return QFile::encodeName(file.fileName()).size() > kLongestName ||
           QFile::encodeName(file.absoluteFilePath()).size() > kLongestPath;
}

QString diskFull()
{
    return QStringLiteral("磁盘空间不足（磁盘已满）");
}

QString quotaFull()
{
    return QStringLiteral("磁盘配额已用完（分给本用户的磁盘空间已满）");
}

QString tooManyFiles()
{
    return QStringLiteral("系统资源不足（打开的文件过多）");
}

// The most a database or file layer writes at once (SQLite's largest page).
constexpr qint64 kOneWrite = 64 * 1024;

QString readOnlyDiskText(const QStorageInfo &disk)
{
    if (!disk.isValid())
        return QStringLiteral("所在的磁盘是只读的");
    return QStringLiteral("所在的磁盘是只读的：%1 只能读取，不能写入").arg(QDir::toNativeSeparators(disk.rootPath()));
}

// The file at `path` when there is one, else its folder.
QString existingPlace(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() ? file.absoluteFilePath() : file.absolutePath();
}

} // namespace

QString FileErrorText::of(QFileDevice::FileError error)
{
    for (const Entry &e : kTexts)
        if (e.error == error)
            return QString::fromUtf8(e.text);
    return of(QFileDevice::UnspecifiedError);
}

QString FileErrorText::linkLoop()
{
    return QStringLiteral("是一个指向自己的循环符号链接，不是普通文件");
}

bool FileErrorText::isLinkLoop(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) != 0 && errno == ELOOP;
}

QString FileErrorText::readOnlyDisk(const QString &path)
{
    const QString place = existingPlace(path);
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(place).constData(), &fs) != 0 || !(fs.f_flag & ST_RDONLY))
        return {};
    return readOnlyDiskText(QStorageInfo(place));
}

QString FileErrorText::tooLarge()
{
    return QStringLiteral("文件超出了这个磁盘允许的大小");
}

QString FileErrorText::sizeLimitReached(const QString &path)
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return {};
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return qint64(st.st_size) + kOneWrite > qint64(limit.rlim_cur) ? tooLarge() : QString();
}

QString FileErrorText::reading(QFileDevice::FileError error, const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return isLinkLoop(path) ? linkLoop() : QStringLiteral("文件不存在");
    if (!file.isReadable())
        return QStringLiteral("没有读取这个文件的权限");
    return of(error);
}

QString FileErrorText::writing(QFileDevice::FileError error, const QString &path, qint64 bytesNeeded)
{
    return writing(error, path, bytesNeeded, errno); // read before anything here can change it
}

QString FileErrorText::writing(QFileDevice::FileError error, const QString &path, qint64 bytesNeeded,
                               int systemError)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (nameTooLong(file))
        return QStringLiteral("路径或文件名太长（文件名最多 %1 字节，路径最多 %2 字节）")
            .arg(kLongestName)
            .arg(kLongestPath);
    if (!folder.exists())
        return QStringLiteral("文件夹 %1 不存在").arg(nativeFolder(file));
    if (!folder.isDir())
        return QStringLiteral("%1 是一个文件，不是文件夹").arg(nativeFolder(file));
    if (file.isDir())
        return QStringLiteral("已有同名的文件夹");
    if (const QString readOnly = readOnlyDisk(path); !readOnly.isEmpty())
        return readOnly;
    const QStorageInfo disk(folder.absoluteFilePath());
    if (systemError == EROFS)
        return readOnlyDiskText(disk);
    if (!folder.isWritable())
        return QStringLiteral("文件夹 %1 不允许写入（没有写入权限）").arg(nativeFolder(file));
    if (file.exists() && !file.isWritable())
        return QStringLiteral("文件是只读的，或没有写入它的权限");
    if (disk.isValid() && disk.bytesTotal() <= 0)
        return QStringLiteral("%1 是系统的虚拟文件夹，不能存放文件").arg(nativeFolder(file));
    if (systemError == EFBIG)
        return tooLarge();
    if (error == QFileDevice::ResourceError) {
        // Qt's name for a write refused for want of room, and for an open refused
        // for want of file handles.
        if (systemError == EMFILE || systemError == ENFILE)
            return tooManyFiles();
        return systemError == EDQUOT ? quotaFull() : diskFull();
    }
    switch (systemError) {
    case EACCES:
    case EPERM:
        return QStringLiteral("没有写入这个位置的权限");
    case ENOSPC:
        return diskFull();
    case EDQUOT:
        return quotaFull();
    case ENAMETOOLONG:
        return QStringLiteral("路径或文件名太长");
    case EISDIR:
        return QStringLiteral("已有同名的文件夹");
    case EMFILE:
    case ENFILE:
        return tooManyFiles();
    case ELOOP:
        return linkLoop();
    case EIO:
        return QStringLiteral("磁盘读写出错（设备错误）");
    default:
        break;
    }
    if (disk.isValid() && disk.bytesAvailable() < bytesNeeded)
        return diskFull();
    return of(error);
}

} // namespace mq
