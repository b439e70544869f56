#include "unsentnote.h"
#include "filelock.h"
#include "pendingfile.h"
#include "profilefile.h"
#include "regularfile.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace mq {

UnsentNote::UnsentNote(const QString &outputFolder, const char *fileName)
    : path_(QDir(outputFolder).filePath(QString::fromUtf8(fileName)))
{
}

bool UnsentNote::clearLink() const
{
    const QByteArray name = QFile::encodeName(path_);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
        return true;
    if (S_ISLNK(st.st_mode))
        qWarning().noquote() << "not following the link" << path_ << "to" << QFileInfo(path_).symLinkTarget()
                             << ": replaced by a note of its own";
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

bool UnsentNote::add(const QStringList &files)
{
    // Another copy ending at the same moment adds its pages after these, not over them.
    FileLock lock(path_);
    if (!lock.lock())
        qWarning().noquote() << "cannot lock" << path_ << ":" << lock.errorString();
    QByteArray before;
    QString why;
    bool absent = false;
    if (!readRegularFile(path_, ProfileFile::kMaxFileSize, &before, &why, &absent, FileLinks::Refuse)) {
        qWarning().noquote() << "cannot read" << path_ << ":" << why;
        before.clear();
    }
    const QByteArray data = before + files.join(QLatin1Char('\n')).toUtf8() + '\n';
    const bool cleared = clearLink();
    PendingFile file(path_);
    if (!cleared || file.targetPath() != QFileInfo(path_).absoluteFilePath()) {
        // A link put there since: the rename would go where it leads.
        qWarning().noquote() << "cannot write" << path_ << ": a link took its place";
        return false;
    }
    if (file.open() && file.write(data) && file.commit())
        return true;
    qWarning().noquote() << "cannot write" << path_ << ":" << file.errorString();
    return false;
}

QStringList UnsentNote::take()
{
    FileLock lock(path_);
    if (!lock.lock())
        return {};
    QByteArray data;
    QString why;
    bool absent = false;
    if (!readRegularFile(path_, ProfileFile::kMaxFileSize, &data, &why, &absent, FileLinks::Refuse)) {
        qWarning().noquote() << "cannot read" << path_ << ":" << why;
        return {};
    }
    if (absent)
        return {};
    QStringList files;
    for (const QByteArray &line : data.split('\n'))
        if (!line.trimmed().isEmpty())
            files << QDir::toNativeSeparators(QString::fromUtf8(line));
    QFile::remove(path_);
    return files;
}

} // namespace mq
