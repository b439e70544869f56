#include "spoolpage.h"
#include "fileerrortext.h"
#include "pdfnames.h"
#include "pendingfile.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>

namespace mq {

namespace {

// What is read of the page at a time: a long run's file is never held whole.
constexpr qint64 kChunk = 1024 * 1024;

bool copyWhole(const QString &page, const QString &target, QString *why)
{
    QFile in(page);
    if (!in.open(QIODevice::ReadOnly)) {
        *why = FileErrorText::reading(in.error(), page);
        return false;
    }
    PendingFile out(target);
    if (!out.open()) {
        *why = out.errorString();
        return false;
    }
    for (;;) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty()) {
            if (in.error() != QFileDevice::NoError) {
                *why = FileErrorText::reading(in.error(), page);
                return false;
            }
            break;
        }
        if (!out.write(chunk)) {
            *why = out.errorString();
            return false;
        }
    }
    if (!out.commit()) {
        *why = out.errorString();
        return false;
    }
    return true;
}

QString folderReady(const QString &folder, QString *why)
{
    if (!QDir().mkpath(folder)) {
        *why = FileErrorText::writing(QFileDevice::OpenError, folder, 0, errno);
        return {};
    }
    return uniquePdfPath(folder);
}

} // namespace

QString SpoolPage::saveInto(const QString &page, const QString &folder, QString *why)
{
    const QString target = folderReady(folder, why);
    if (target.isEmpty())
        return {};
    // On one disk the page is only renamed. Never QFile::rename(): across disks it
    // copies into the target itself, and a disk that refuses the copy leaves an
    // empty file under the name.
    if (std::rename(QFile::encodeName(page).constData(), QFile::encodeName(target).constData()) == 0) {
        // A spool file is written without waiting for the disk; here it becomes a
        // file the user keeps.
        QString notOnDisk;
        if (!PendingFile::makeDurable(target, &notOnDisk))
            qWarning().noquote() << "cannot put" << target << "on the disk:" << notOnDisk;
        return target;
    }
    if (errno != EXDEV) {
        *why = FileErrorText::writing(QFileDevice::RenameError, target, 0, errno);
        return {};
    }
    if (!copyWhole(page, target, why))
        return {};
    QFile::remove(page);
    return target;
}

QString SpoolPage::copyInto(const QString &page, const QString &folder, QString *why)
{
    const QString target = folderReady(folder, why);
    return !target.isEmpty() && copyWhole(page, target, why) ? target : QString();
}

} // namespace mq
