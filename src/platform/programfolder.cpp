#include "platform/programfolder.h"
#include "platform/fileerrortext.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

namespace mq {

namespace {

bool holdsDatabase(const QString &folder)
{
    return QFileInfo(QDir(folder).filePath(QString::fromLatin1(ProgramFolder::kMarkerFile))).isFile();
}

} // namespace

QString ProgramFolder::unknownDataHome()
{
    // A relative XDG_DATA_HOME counts as not set, as for every program.
    if (QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME")) || !qEnvironmentVariableIsEmpty("HOME"))
        return {};
    return QStringLiteral("环境变量 HOME 没有设置（或是空的），也没有设置 XDG_DATA_HOME，"
                          "程序不知道把数据文件夹放在哪里，没有写入任何文件。"
                          "请设置 HOME（或 XDG_DATA_HOME）后再启动程序。");
}

ProgramFolder ProgramFolder::locate()
{
    const QString unknown = unknownDataHome();
    ProgramFolder where = locate(QCoreApplication::applicationDirPath(),
                                 unknown.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                                   : QString());
    QString why;
    if (!where.portable_ && !unknown.isEmpty())
        where.problem_ = unknown;
    else if (!where.portable_ && !makeFolder(where.path_, &why))
        where.problem_ = QStringLiteral("无法创建数据文件夹 %1（%2）。").arg(QDir::toNativeSeparators(where.path_), why);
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

bool ProgramFolder::makeFolder(const QString &path, QString *why)
{
    const QString whole = QDir::cleanPath(QDir(path).absolutePath());
    QString made;
    for (const QString &part : whole.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        made += QLatin1Char('/') + part;
        const QFileInfo there(made);
        if (there.isDir())
            continue;
        if (there.exists()) {
            *why = QStringLiteral("%1 是一个文件，不是文件夹").arg(QDir::toNativeSeparators(made));
            return false;
        }
        if (::mkdir(QFile::encodeName(made).constData(), 0777) != 0 && errno != EEXIST) {
            const int error = errno;
            *why = QStringLiteral("%1 不能建立：%2")
                       .arg(QDir::toNativeSeparators(made),
                            FileErrorText::writing(QFileDevice::WriteError, made, 0, error));
            return false;
        }
    }
    return true;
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
