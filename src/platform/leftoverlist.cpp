#include "leftoverlist.h"
#include "pendingfile.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace mq {

namespace {

QMutex currentMutex;
std::shared_ptr<LeftoverList> currentList;

QString folderOf(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absolutePath());
}

// A regular file itself at `path` (a link there is not followed).
bool isRegularFile(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool exists(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

LeftoverList::LeftoverList(const QString &programFolder, const QStringList &cleanedFolders)
    : path_(QDir(programFolder).filePath(QString::fromUtf8(kFileName)))
{
    cleaned_ << QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    for (const QString &folder : cleanedFolders)
        cleaned_ << QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool LeftoverList::covers(const QString &tempPath) const
{
    return cleaned_.contains(folderOf(tempPath));
}

bool LeftoverList::read(QStringList *entries) const
{
    QByteArray data;
    QString why;
    bool absent = false;
    if (!PendingFile::readRegularFile(path_, kMaxSize, &data, &why, &absent)) {
        qWarning().noquote() << "cannot read" << path_ << ":" << why;
        return false;
    }
    for (const QByteArray &line : data.split('\n'))
        if (!line.isEmpty())
            *entries << QString::fromUtf8(line);
    return true;
}

bool LeftoverList::write(const QStringList &entries) const
{
    if (entries.isEmpty())
        return ::unlink(QFile::encodeName(path_).constData()) == 0 || errno == ENOENT;
    QString why;
    if (PendingFile::writeWhole(path_, entries.join(QLatin1Char('\n')).toUtf8() + '\n', &why))
        return true;
    qWarning().noquote() << "cannot write" << path_ << ":" << why;
    return false;
}

int LeftoverList::removeGone()
{
    const QMutexLocker lock(&mutex_);
    QStringList entries;
    if (!read(&entries))
        return 0;
    QStringList kept;
    int removed = 0;
    for (const QString &entry : std::as_const(entries)) {
        // Only what this list can have noted, an absolute path to a temporary
        // file that is still there, is looked at; any other line is let go.
        if (!QFileInfo(entry).isAbsolute() || QDir::cleanPath(entry) != entry || PendingFile::writerOf(entry) == 0 ||
            !exists(entry))
            continue;
        if (!PendingFile::isLeftover(entry))
            kept << entry; // its program is still writing it
        else if (!isRegularFile(entry))
            continue; // something else has taken the name since: not ours
        else if (::unlink(QFile::encodeName(entry).constData()) == 0)
            ++removed;
        else
            kept << entry; // cannot be removed now: tried again at the next start
    }
    if (kept != entries)
        write(kept);
    return removed;
}

bool LeftoverList::note(const QString &tempPath)
{
    if (covers(tempPath))
        return false;
    const QMutexLocker lock(&mutex_);
    QStringList entries;
    if (!read(&entries))
        return false;
    entries << QDir::cleanPath(QFileInfo(tempPath).absoluteFilePath());
    return write(entries);
}

void LeftoverList::drop(const QString &tempPath)
{
    const QMutexLocker lock(&mutex_);
    QStringList entries;
    if (read(&entries) && entries.removeAll(QDir::cleanPath(QFileInfo(tempPath).absoluteFilePath())) > 0)
        write(entries);
}

std::shared_ptr<LeftoverList> LeftoverList::current()
{
    const QMutexLocker lock(&currentMutex);
    return currentList;
}

void LeftoverList::setCurrent(std::shared_ptr<LeftoverList> list)
{
    const QMutexLocker lock(&currentMutex);
    currentList = std::move(list);
}

void LeftoverList::unsetCurrent(const LeftoverList *list)
{
    const QMutexLocker lock(&currentMutex);
    if (currentList.get() == list)
        currentList.reset();
}

} // namespace mq
