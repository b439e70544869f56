#include "leftoverlist.h"
#include "regularfile.h"
#include "filelock.h"
#include "pendingfile.h"
#include "samefile.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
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

// The line the list holds for `path`: its folder as it really is, without links
// (the folder is opened without following one when the file is removed).
QByteArray entryOf(const QString &path)
{
    const QFileInfo file(path);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return QFile::encodeName(folder.isEmpty() ? QDir::cleanPath(file.absoluteFilePath())
                                              : QDir(folder).filePath(file.fileName()));
}

// A line this list can have written: a whole, clean absolute path in UTF-8
// without control characters, to a file bearing PendingFile's temporary name.
bool isEntry(const QByteArray &line)
{
    if (!line.startsWith('/'))
        return false;
    const QString text = QString::fromUtf8(line);
    if (text.toUtf8() != line || QDir::cleanPath(text) != text) // not UTF-8; "..", "." or "//"
        return false;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) // NUL and line ends too
            return false;
    return PendingFile::writerOf(text) != 0;
}

enum class Fate { Removed, Kept, Dropped };

// Removes the file of `entry` (isEntry()) when its program is gone and it is a
// regular file of this user: the name is looked up in its folder, opened once
// without following a link. Kept: its program still writes it, or it could not be
// removed now; Dropped: nothing of ours is there (nothing, something else than a
// regular file, or another user's file: something else has taken the name since).
Fate clean(const QByteArray &entry)
{
    const qsizetype slash = entry.lastIndexOf('/');
    const QByteArray folder = slash == 0 ? QByteArrayLiteral("/") : entry.left(slash);
    const QByteArray name = entry.mid(slash + 1);
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return Fate::Dropped;
    Fate fate = Fate::Dropped;
    struct stat seen {}, now {};
    if (::fstatat(dir, name.constData(), &seen, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!PendingFile::isLeftover(QString::fromUtf8(entry)))
            fate = Fate::Kept; // its program is still writing it
        else if (S_ISREG(seen.st_mode) && seen.st_uid == ::getuid())
            // unlinkat() removes whatever bears the name when it runs. The second
            // look narrows the time in which another file put under the name would
            // go instead, from the whole check of its program to the moment between
            // that look and the removal; it does not close it.
            fate = ::fstatat(dir, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(seen, now) &&
                           ::unlinkat(dir, name.constData(), 0) == 0
                       ? Fate::Removed
                       : Fate::Kept; // tried again at the next start
    }
    ::close(dir);
    return fate;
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

LeftoverList::Contents LeftoverList::read() const
{
    Contents list;
    QByteArray data;
    QString why;
    bool absent = false, cut = false;
    if (!readRegularFile(path_, kMaxSize, &data, &why, &absent, FileLinks::Refuse, &cut)) {
        qWarning().noquote() << "cannot read" << path_ << ":" << why;
        // What stands in its place is replaced at the next write; a folder stays.
        struct stat st {};
        list.usable = ::lstat(QFile::encodeName(path_).constData(), &st) == 0 && !S_ISREG(st.st_mode) &&
                      !S_ISDIR(st.st_mode);
        list.tidy = false;
        return list;
    }
    QList<QByteArray> lines = data.split('\n');
    if (cut) {
        qWarning().noquote() << path_ << "is larger than" << kMaxSize << "bytes: read up to there";
        lines.removeLast(); // the line the bound cut in two
        list.tidy = false;
    }
    for (const QByteArray &line : std::as_const(lines)) {
        if (isEntry(line))
            list.entries << line;
        else if (!line.isEmpty())
            list.tidy = false;
    }
    if (cut) // written again small: only the lines of files still there can matter
        list.entries.removeIf([](const QByteArray &entry) {
            struct stat st {};
            return ::lstat(entry.constData(), &st) != 0;
        });
    return list;
}

bool LeftoverList::write(const QList<QByteArray> &entries) const
{
    const QByteArray name = QFile::encodeName(path_);
    // A link (or pipe, ...) in the list's place is replaced, never written through.
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        ::unlink(name.constData());
    if (entries.isEmpty())
        return ::unlink(name.constData()) == 0 || errno == ENOENT;
    // Its temporary file lies in the program folder, cleaned at start: no note.
    PendingFile file(path_, false);
    if (file.targetPath() != QFileInfo(path_).absoluteFilePath()) {
        // A link put there since: the rename would go where it leads.
        qWarning().noquote() << "cannot write" << path_ << ": a link took its place";
        return false;
    }
    if (file.open() && file.write(entries.join('\n') + '\n') && file.commit())
        return true;
    qWarning().noquote() << "cannot write" << path_ << ":" << file.errorString();
    return false;
}

template<typename Change>
bool LeftoverList::update(Change change)
{
    const QMutexLocker inProcess(&mutex_);
    FileLock lock(path_);
    if (!lock.lock()) {
        qWarning().noquote() << "cannot lock" << path_ << ":" << lock.errorString();
        return false;
    }
    Contents list = read();
    if (!list.usable)
        return false;
    if (change(list.entries) || !list.tidy)
        return write(list.entries);
    return true;
}

int LeftoverList::removeGone()
{
    int removed = 0;
    update([&removed](QList<QByteArray> &entries) {
        QList<QByteArray> kept;
        for (const QByteArray &entry : std::as_const(entries)) {
            const Fate fate = clean(entry);
            removed += fate == Fate::Removed;
            if (fate == Fate::Kept)
                kept << entry;
        }
        const bool changed = kept != entries;
        entries = std::move(kept);
        return changed;
    });
    return removed;
}

bool LeftoverList::note(const QString &tempPath)
{
    const QByteArray entry = entryOf(tempPath);
    if (covers(tempPath) || !isEntry(entry)) // a line the list could not take back
        return false;
    return update([&entry](QList<QByteArray> &entries) {
        entries << entry;
        return true;
    });
}

void LeftoverList::drop(const QString &tempPath)
{
    const QByteArray entry = entryOf(tempPath);
    update([&entry](QList<QByteArray> &entries) { return entries.removeAll(entry) > 0; });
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
