#include "spoolfolder.h"
#include "processgone.h"
#include "samefile.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mq {

namespace {

const char *const kPrefix = "mq-print-";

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
        if (::fstatat(fd, e->d_name, &f, AT_SYMLINK_NOFOLLOW) == 0 && (S_ISREG(f.st_mode) || S_ISLNK(f.st_mode)))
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
    const QString name = QLatin1String(kPrefix) + QString::number(QCoreApplication::applicationPid()) +
                         QLatin1String("-XXXXXX");
    return std::make_unique<QTemporaryDir>(QDir::temp().filePath(name));
}

qint64 SpoolFolder::ownerOf(const QString &name)
{
    static const QRegularExpression spool(QLatin1Char('^') + QLatin1String(kPrefix) +
                                          QStringLiteral("([1-9]\\d{0,9})-[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch m = spool.match(name);
    return m.hasMatch() ? ProcessGone::pidOf(m.capturedView(1)) : 0;
}

int SpoolFolder::removeGone(const QString &tempFolder)
{
    DIR *dir = ::opendir(QFile::encodeName(tempFolder).constData());
    if (!dir)
        return 0;
    const int temp = ::dirfd(dir);
    QList<QByteArray> named; // named first, looked at and removed after: readdir() need not see a folder that changes
    while (const dirent *e = ::readdir(dir)) {
        if (std::strncmp(e->d_name, kPrefix, std::strlen(kPrefix)) == 0 && // most names are not looked at further
            ownerOf(QFile::decodeName(e->d_name)) != 0)
            named << QByteArray(e->d_name);
    }
    int removed = 0;
    for (const QByteArray &name : std::as_const(named)) {
        struct stat st {};
        if (::fstatat(temp, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
            st.st_uid == ::getuid() && ProcessGone::goneSince(ownerOf(QFile::decodeName(name)), st.st_ctim) &&
            removeFolder(temp, name.constData(), st))
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace mq
