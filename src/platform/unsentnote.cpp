/*
 * Keeps a text note, one file name a line, that add() extends and take() reads and deletes. Both
 * go through the same steps: lock, check the owner, move an oversized note aside, then read
 * without following links. The order matters, as the owner check has to come before anything is
 * renamed or replaced. add() reports a failure on the log and standard error, since the program is
 * ending; take() leaves its message for the user in trouble_.
 */
#include "unsentnote.h"
#include "filelock.h"
#include "pendingfile.h"
#include "regularfile.h"
#include "samefile.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mq {

namespace {

// Uses lstat, so a link is described itself and not what it leads to. False also when nothing is
// there.
bool lookAt(const QString &path, struct stat *st)
{
    return ::lstat(QFile::encodeName(path).constData(), st) == 0;
}

} // namespace

UnsentNote::UnsentNote(const QString &outputFolder, const char *fileName)
    : path_(QDir(outputFolder).filePath(QString::fromUtf8(fileName)))
{
}

bool UnsentNote::clearLink() const
{
    const QByteArray name = QFile::encodeName(path_);
    struct stat st {};
    // Nothing there, a regular file or a folder: there is nothing to clear, and that counts as
    // success.
    if (::lstat(name.constData(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
        return true;
    if (S_ISLNK(st.st_mode))
        qWarning().noquote() << "not following the link" << path_ << "to" << QFileInfo(path_).symLinkTarget()
                             << ": replaced by a note of its own";
    // unlink removes the link and leaves its target alone. ENOENT means the name is already free,
    // which is all that is wanted.
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

QString UnsentNote::notOurs() const
{
    struct stat st {};
    // Root has user number 0, so a note owned by user 1000 is refused here although root could
    // write it. A missing note or a link gives no objection; clearLink() deals with the link.
    if (lookAt(path_, &st) && S_ISREG(st.st_mode) && st.st_uid != ::geteuid())
        return QStringLiteral("那里是另一个用户（用户号 %1）的文件").arg(st.st_uid);
    return {};
}

QString UnsentNote::moveAside() const
{
    const QFileInfo note(path_);
    const QString stem = note.completeBaseName() + QStringLiteral("（过大，未读取）");
    // The first try has no number, the next ones end in -2, -3 and so on up to -100.
    // RENAME_NOREPLACE makes the check and the rename one step, so a file created in between is
    // not overwritten.
    for (int n = 1; n <= 100; ++n) {
        const QString aside = note.dir().filePath(n == 1 ? stem + QStringLiteral(".txt")
                                                         : QStringLiteral("%1-%2.txt").arg(stem).arg(n));
        // A name taken already is never replaced.
        if (::renameat2(AT_FDCWD, QFile::encodeName(path_).constData(), AT_FDCWD,
                        QFile::encodeName(aside).constData(), RENAME_NOREPLACE) == 0)
            return aside;
        // Only a taken name is worth another try; other errors would meet the next name as well.
        if (errno != EEXIST)
            return {};
    }
    return {};
}

void UnsentNote::sayUnnoted(const QStringList &files, const QString &why) const
{
    QStringList shown;
    for (const QString &file : files)
        shown << QDir::toNativeSeparators(file);
    const QString text = QStringLiteral("穆桥快递打印：打印内容没有送到打印机，已保存为 PDF：\n%1\n"
                                        "不能记入“%2”（%3），下次启动时不会提到这些文件。\n")
                             .arg(shown.join(QLatin1Char('\n')), QDir::toNativeSeparators(path_), why);
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

bool UnsentNote::add(const QStringList &files)
{
    // Another copy ending at the same moment adds its pages after these, not over them.
    FileLock lock(path_);
    // Unlike take(), this goes on without the lock: the program is ending, and there is no later
    // chance to note these pages.
    if (!lock.lock())
        qWarning().noquote() << "cannot lock" << path_ << ":" << lock.errorString();
    if (const QString why = notOurs(); !why.isEmpty()) {
        qWarning().noquote() << "not touching" << path_ << ":" << why;
        sayUnnoted(files, why);
        return false;
    }
    struct stat st {};
    if (lookAt(path_, &st) && S_ISREG(st.st_mode) && st.st_size > kMaxSize) {
        // Not a note this program wrote: kept aside, not read, not lost.
        const QString aside = moveAside();
        qWarning().noquote() << path_ << "has" << st.st_size << "bytes, more than is read: moved to" << aside;
    }
    QByteArray before;
    QString why;
    bool absent = false;
    // A note that cannot be read, such as a link in its place, counts as empty, and the new one
    // starts with these files alone.
    if (!readRegularFile(path_, kMaxSize, &before, &why, &absent, FileLinks::Refuse)) {
        qWarning().noquote() << "cannot read" << path_ << ":" << why;
        before.clear();
    }
    // The closing newline lets the next add() start on a line of its own: "a.pdf\n" plus b.pdf and
    // c.pdf gives "a.pdf\nb.pdf\nc.pdf\n".
    const QByteArray data = before + files.join(QLatin1Char('\n')).toUtf8() + '\n';
    // Done before the PendingFile is made, so that its target is worked out with the link already
    // gone.
    const bool cleared = clearLink();
    PendingFile file(path_);
    if (!cleared || file.targetPath() != QFileInfo(path_).absoluteFilePath()) {
        // A link put there since: the rename would go where it leads.
        qWarning().noquote() << "cannot write" << path_ << ": a link took its place";
        sayUnnoted(files, QStringLiteral("那里有一个符号链接"));
        return false;
    }
    if (file.open() && file.write(data) && file.commit())
        return true;
    qWarning().noquote() << "cannot write" << path_ << ":" << file.errorString();
    sayUnnoted(files, file.errorString());
    return false;
}

QStringList UnsentNote::take()
{
    // trouble() speaks of the latest call only, also when that call returns early.
    trouble_.clear();
    FileLock lock(path_);
    // Without the lock the note stays where it is, to be read at a later start.
    if (!lock.lock())
        return {};
    if (const QString why = notOurs(); !why.isEmpty()) {
        qWarning().noquote() << "not reading" << path_ << ":" << why;
        return {};
    }
    // Kept beyond the size check: it identifies the note again before the removal below.
    struct stat seen {};
    if (lookAt(path_, &seen) && S_ISREG(seen.st_mode) && seen.st_size > kMaxSize) {
        const QString aside = moveAside();
        trouble_ = aside.isEmpty()
                       ? QStringLiteral("“%1”有 %2 字节，超过程序读取的上限（%3 字节），不是程序记下的内容，没有读取；"
                                        "它也不能改名，请把它移走。")
                             .arg(QDir::toNativeSeparators(path_))
                             .arg(seen.st_size)
                             .arg(kMaxSize)
                       : QStringLiteral("“%1”有 %2 字节，超过程序读取的上限（%3 字节），不是程序记下的内容，没有读取。\n"
                                        "已把它改名为“%4”。")
                             .arg(QDir::toNativeSeparators(path_))
                             .arg(seen.st_size)
                             .arg(kMaxSize)
                             .arg(QDir::toNativeSeparators(aside));
        return {};
    }
    QByteArray data;
    QString why;
    bool absent = false;
    if (!readRegularFile(path_, kMaxSize, &data, &why, &absent, FileLinks::Refuse)) {
        qWarning().noquote() << "cannot read" << path_ << ":" << why;
        return {};
    }
    // The read succeeds when there is no note, and `absent` tells that apart from an empty one;
    // nothing is left to remove.
    if (absent)
        return {};
    QStringList files;
    // The closing newline yields an empty last piece, skipped here. Trimming serves the test only,
    // so blanks in a file name survive.
    for (const QByteArray &line : data.split('\n'))
        if (!line.trimmed().isEmpty())
            files << QDir::toNativeSeparators(QString::fromUtf8(line));
    // What goes is the note that was read, not another file put under its name since.
    struct stat now {};
    // If the file changed or cannot be removed, it stays and the names are still returned, so they
    // may be told again at the next start.
    if (!lookAt(path_, &now) || !sameFile(seen, now) || ::unlink(QFile::encodeName(path_).constData()) != 0)
        qWarning().noquote() << "cannot remove" << path_;
    return files;
}

} // namespace mq
