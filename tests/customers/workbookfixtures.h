#pragma once
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The customer workbooks of the import tests, written by make_workbooks.py
// (Debian's python3-xlwt) when a test run starts.
namespace mq::test {

inline QString workbookScript()
{
    const QString root = qEnvironmentVariable("MQ_SOURCE_DIR");
    if (!root.isEmpty())
        return QDir(root).filePath(QStringLiteral("tests/customers/make_workbooks.py"));
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("make_workbooks.py"));
}

// The system's Python first: xlwt comes with it as a Debian package.
inline QString python()
{
    const QString system = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return system.isEmpty() ? QStringLiteral("python3") : system;
}

// The variable under which a run as the ordinary user finds the workbooks its
// parent wrote (that run may not read the checkout, see app/ordinaryuser.h).
inline constexpr char kHandedWorkbooks[] = "MQ_HANDED_WORKBOOKS";

// Writes the workbooks into `folder` (with `extra` arguments: --big N), or copies
// those handed over by the parent run. Returns what went wrong, or an empty text.
inline QString makeWorkbooks(const QString &folder, const QStringList &extra = {})
{
    if (const QString handed = qEnvironmentVariable(kHandedWorkbooks); !handed.isEmpty() && extra.isEmpty()) {
        const QDir from(handed);
        for (const QString &name : from.entryList({QStringLiteral("*.xls")}, QDir::Files))
            if (!QFile::copy(from.filePath(name), QDir(folder).filePath(name)))
                return QStringLiteral("cannot copy the handed-over workbook %1").arg(name);
        return {};
    }
    QProcess p;
    p.start(python(), QStringList{workbookScript(), folder} + extra);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("make_workbooks.py failed: %1 %2")
            .arg(p.errorString(), QString::fromLocal8Bit(p.readAllStandardError()));
    return {};
}

// Puts a workbook in place as the program folder's "khb.xls".
inline bool placeWorkbook(const QString &source, const QString &programFolder)
{
    const QString target = QDir(programFolder).filePath(QStringLiteral("khb.xls"));
    QFile::remove(target);
    return QFile::copy(source, target);
}

} // namespace mq::test
