#include "platform/programfolder.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace mq {

namespace {

bool holdsDatabase(const QString &folder)
{
    return QFileInfo(QDir(folder).filePath(QString::fromLatin1(ProgramFolder::kMarkerFile))).isFile();
}

} // namespace

ProgramFolder ProgramFolder::locate()
{
    ProgramFolder where = locate(QCoreApplication::applicationDirPath(),
                                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!where.portable_)
        QDir().mkpath(where.path_);
    return where;
}

ProgramFolder ProgramFolder::locate(const QString &exeFolder, const QString &dataFolder)
{
    ProgramFolder where;
    where.path_ = dataFolder;
    if (!holdsDatabase(exeFolder))
        return where;
    if (QFileInfo(exeFolder).isWritable()) {
        where.path_ = exeFolder;
        where.portable_ = true;
    } else if (!holdsDatabase(dataFolder)) {
        where.copyFrom_ = exeFolder;
    }
    return where;
}

QStringList ProgramFolder::carriedFiles(const QString &folder)
{
    const QDir dir(folder);
    QStringList names{QStringLiteral("tolmsjk.mdb"), QStringLiteral("khb.xls")};
    names += dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    names << QString::fromLatin1(kMarkerFile);
    QStringList present;
    for (const QString &n : names)
        if (QFileInfo(dir.filePath(n)).isFile())
            present << n;
    return present;
}

} // namespace mq
