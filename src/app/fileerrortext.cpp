/*
 * Words a failed file operation from two sources: the code Qt reported and what the file system
 * shows when the text is asked for. reading() and writing() probe the path first, and the first
 * cause found wins. Only when no probe explains the failure does of() translate the bare code.
 * Nothing is kept between calls.
 */
#include "app/fileerrortext.h"
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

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

} // namespace

QString FileErrorText::of(QFileDevice::FileError error)
{
    for (const Entry &e : kTexts)
        if (e.error == error)
            return QString::fromUtf8(e.text);
    // A code the table lacks gets the text of UnspecifiedError. That row has to stay in kTexts,
    // since without it this call would repeat itself without end.
    return of(QFileDevice::UnspecifiedError);
}

QString FileErrorText::reading(QFileDevice::FileError error, const QString &path)
{
    const QFileInfo file(path);
    // Tested before readability, because a missing file is not readable either and would be blamed
    // on permissions.
    if (!file.exists())
        return QStringLiteral("文件不存在");
    if (!file.isReadable())
        return QStringLiteral("没有读取这个文件的权限");
    return of(error);
}

QString FileErrorText::writing(QFileDevice::FileError error, const QString &path, qint64 bytesNeeded)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QStringLiteral("文件夹 %1 不存在").arg(nativeFolder(file));
    if (!folder.isWritable())
        return QStringLiteral("文件夹 %1 不允许写入").arg(nativeFolder(file));
    if (file.isDir())
        return QStringLiteral("已有同名的文件夹");
    // A file that does not exist yet is no obstacle, so writability counts only for an existing
    // one.
    if (file.exists() && !file.isWritable())
        return QStringLiteral("文件是只读的，或没有写入它的权限");
    const QStorageInfo disk(folder.absoluteFilePath());
    // With 5000 bytes needed and 4000 free, a full disk is named whatever code Qt gave.
    if (error == QFileDevice::ResourceError || (disk.isValid() && disk.bytesAvailable() < bytesNeeded))
        return QStringLiteral("磁盘空间不足（磁盘已满）");
    if (disk.isValid() && disk.isReadOnly())
        return QStringLiteral("磁盘是只读的");
    return of(error);
}

} // namespace mq
