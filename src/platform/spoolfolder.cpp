#include "spoolfolder.h"
#include "processgone.h"
#include "samefile.h"
#include "spoolpage.h"
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mq {

namespace {

const char *const kPrefix = "mq-print-";

const char *const kKeptPrefix = "未保存-";

bool isKept(const char *name)
{
    return std::strncmp(name, kKeptPrefix, std::strlen(kKeptPrefix)) == 0;
}

// Removes the regular files and the links (the links themselves) in the folder
// `name` of the open folder `parent`, then the folder itself. `seen` is what the
// folder was when it was chosen: the folder opened must be that very one (not a
// link put in its place since).
bool removeFolder(int parent, const char *name, const struct stat &seen)
{
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !sameFile(st, seen)) {
        ::close(fd);
        return false;
    }
    DIR *dir = ::fdopendir(fd); // owns fd from here
    if (!dir) {
        ::close(fd);
        return false;
    }
    QList<QByteArray> files;
    while (const dirent *e = ::readdir(dir)) {
        struct stat f {};
        if (::fstatat(fd, e->d_name, &f, AT_SYMLINK_NOFOLLOW) == 0 && (S_ISREG(f.st_mode) || S_ISLNK(f.st_mode)) &&
            !isKept(e->d_name)) // pages kept for the user stay, and with them the folder
            files << QByteArray(e->d_name);
    }
    for (const QByteArray &file : std::as_const(files))
        ::unlinkat(fd, file.constData(), 0);
    ::closedir(dir);
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0; // fails where anything else is left
}

} // namespace

std::unique_ptr<QTemporaryDir> SpoolFolder::create()
{
    const QString name = QLatin1String(kPrefix) + ProcessGone::ownMark() + QLatin1String("-XXXXXX");
    return std::make_unique<QTemporaryDir>(QDir::temp().filePath(name));
}

ProcessGone::Mark SpoolFolder::markOf(const QString &name)
{
    // "<pid>-<start>" as made now, "<pid>" as older versions made it.
    static const QRegularExpression spool(QLatin1Char('^') + QLatin1String(kPrefix) +
                                          QStringLiteral("([1-9]\\d{0,9})(?:-(\\d{1,20}))?-[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch m = spool.match(name);
    if (!m.hasMatch())
        return {};
    return ProcessGone::markOf(m.capturedView(1),
                               m.hasCaptured(2) ? std::optional(m.capturedView(2)) : std::nullopt);
}

qint64 SpoolFolder::ownerOf(const QString &name)
{
    return markOf(name).pid;
}

QList<QByteArray> SpoolFolder::goneFolders(const QString &tempFolder)
{
    QList<QByteArray> gone;
    DIR *dir = ::opendir(QFile::encodeName(tempFolder).constData());
    if (!dir)
        return gone;
    const int temp = ::dirfd(dir);
    QList<QByteArray> named; // named first, looked at after: readdir() need not see a folder that changes
    while (const dirent *e = ::readdir(dir)) {
        if (std::strncmp(e->d_name, kPrefix, std::strlen(kPrefix)) == 0 && // most names are not looked at further
            ownerOf(QFile::decodeName(e->d_name)) != 0)
            named << QByteArray(e->d_name);
    }
    for (const QByteArray &name : std::as_const(named)) {
        struct stat st {};
        if (::fstatat(temp, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
            st.st_uid == ::getuid() && ProcessGone::gone(markOf(QFile::decodeName(name))))
            gone << name;
    }
    ::closedir(dir);
    return gone;
}

int SpoolFolder::removeGone(const QString &tempFolder)
{
    const QList<QByteArray> gone = goneFolders(tempFolder);
    const int temp = ::open(QFile::encodeName(tempFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (temp < 0)
        return 0;
    int removed = 0;
    for (const QByteArray &name : gone) {
        struct stat st {};
        if (::fstatat(temp, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
            st.st_uid == ::getuid() && removeFolder(temp, name.constData(), st))
            ++removed;
    }
    ::close(temp);
    return removed;
}

QString SpoolFolder::keep(const QString &page)
{
    const QFileInfo file(page);
    const QString kept = file.dir().filePath(QString::fromUtf8(kKeptPrefix) + file.fileName());
    return ::renameat2(AT_FDCWD, QFile::encodeName(page).constData(), AT_FDCWD, QFile::encodeName(kept).constData(),
                       RENAME_NOREPLACE) == 0
               ? kept
               : QString();
}

SpoolFolder::Rescue SpoolFolder::rescueKept(const QString &tempFolder, const QString &into)
{
    Rescue rescue;
    for (const QByteArray &name : goneFolders(tempFolder)) {
        const QString folder = QDir(tempFolder).filePath(QFile::decodeName(name));
        // The folder is this user's own, not a link, and only its user may change
        // it (a spool folder is made so); what is in it is still looked at as it is.
        const QStringList pages = QDir(folder).entryList({QString::fromUtf8(kKeptPrefix) + QStringLiteral("*.pdf")},
                                                         QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString &page : pages) {
            const QString path = QDir(folder).filePath(page);
            const QByteArray encoded = QFile::encodeName(path);
            const int fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                continue;
            // Another copy starting at the same moment saves it, or this one does.
            struct stat held {}, named {};
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
                held.st_uid == ::getuid() && ::lstat(encoded.constData(), &named) == 0 && sameFile(held, named)) {
                QString why;
                const QString saved = SpoolPage::saveInto(path, into, &why);
                if (saved.isEmpty()) {
                    rescue.left << path;
                    rescue.why = why;
                } else {
                    rescue.saved << saved;
                }
            }
            ::close(fd);
        }
    }
    return rescue;
}

} // namespace mq
