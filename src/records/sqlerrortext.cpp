#include "records/sqlerrortext.h"

#include <QDir>
#include <QRegularExpression>

#include "platform/fileerrortext.h"
#include "records/databasecheck.h"

namespace mq {

namespace {

using Cause = SqlErrorText::Cause;

// SQLite's primary result codes (the low byte of an extended one).
constexpr int kSqliteError = 1;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteConstraint = 19;
constexpr int kSqliteNotADatabase = 26;
// SQLITE_READONLY_DBMOVED: the file was renamed or deleted since it was opened.
constexpr int kSqliteReadOnlyDbMoved = kSqliteReadOnly | (4 << 8);

Cause causeOfCode(int primary)
{
    switch (primary) {
    case kSqliteBusy:
    case kSqliteLocked:
        return Cause::Busy;
    case kSqliteFull:
        return Cause::Full;
    case kSqliteReadOnly:
        return Cause::ReadOnly;
    case kSqliteCorrupt:
    case kSqliteNotADatabase:
        return Cause::Damaged;
    case kSqliteIoError:
        return Cause::InputOutput;
    case kSqliteCantOpen:
        return Cause::CannotOpen;
    case kSqliteConstraint:
        return Cause::Constraint;
    default:
        return Cause::Other;
    }
}

// SQLite's fixed text for a result code, for the answers that come without
// their code (a transaction's begin and commit).
Cause causeOfText(const QString &text)
{
    static const struct {
        const char *text;
        int code;
    } kTexts[] = {
        {"database is locked", kSqliteBusy},
        {"database table is locked", kSqliteLocked},
        {"database or disk is full", kSqliteFull},
        {"attempt to write a readonly database", kSqliteReadOnly},
        {"database disk image is malformed", kSqliteCorrupt},
        {"file is not a database", kSqliteNotADatabase},
        {"disk I/O error", kSqliteIoError},
        {"unable to open database file", kSqliteCantOpen},
        {"constraint failed", kSqliteConstraint},
    };
    for (const auto &t : kTexts)
        if (text.contains(QLatin1String(t.text), Qt::CaseInsensitive))
            return causeOfCode(t.code);
    return Cause::Other;
}

// A name as SQLite quotes it in a message: "main.khb" -> khb, "k.gsmc" -> gsmc.
QString bareName(QString name)
{
    name.remove(QLatin1Char('"'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.mid(dot + 1) : name;
}

struct Diagnosis {
    Cause cause = Cause::None;
    QString table;  // MissingTable, MissingColumn (empty when SQLite did not say)
    QString column; // MissingColumn
};

// A statement naming what the file lacks fails with SQLite's generic code; its
// text says which table or column it is.
bool missingName(const QString &text, Diagnosis *d)
{
    static const QRegularExpression table(QStringLiteral("no such table: (\\S+)"));
    static const QRegularExpression namedColumn(QStringLiteral("table (\\S+) has no column named (\\S+)"));
    static const QRegularExpression column(QStringLiteral("no such column: (\\S+)"));
    if (const QRegularExpressionMatch m = namedColumn.match(text); m.hasMatch()) {
        *d = {Cause::MissingColumn, bareName(m.captured(1)), bareName(m.captured(2))};
        return true;
    }
    if (const QRegularExpressionMatch m = column.match(text); m.hasMatch()) {
        *d = {Cause::MissingColumn, QString(), bareName(m.captured(1))};
        return true;
    }
    if (const QRegularExpressionMatch m = table.match(text); m.hasMatch()) {
        *d = {Cause::MissingTable, bareName(m.captured(1)), QString()};
        return true;
    }
    return false;
}

Diagnosis diagnose(const QSqlError &error)
{
    Diagnosis d;
    if (error.type() == QSqlError::NoError)
        return d;
    const QString text = error.databaseText();
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    if (number && code == kSqliteReadOnlyDbMoved) {
        d.cause = Cause::Replaced;
        return d;
    }
    if (number && code > 0 && (code & 0xff) != kSqliteError) {
        d.cause = causeOfCode(code & 0xff);
        return d;
    }
    if (missingName(text, &d))
        return d;
    d.cause = causeOfText(text);
    return d;
}

QString native(const QString &filePath)
{
    return QDir::toNativeSeparators(filePath);
}

// Why the file cannot be written or opened: a read-only disk, else what
// DatabaseCheck finds; `otherwise` when it finds nothing (a connection opened
// read-only, say).
QString writeReason(const QString &filePath, const QString &otherwise)
{
    if (const QString disk = FileErrorText::readOnlyDisk(filePath); !disk.isEmpty())
        return disk;
    const QString problem = DatabaseCheck::writeProblem(filePath);
    return problem.isEmpty() ? otherwise : problem;
}

// SQLite tells a write the size limit stopped as a full disk or an I/O error,
// without the system's code: the file, or its journal, standing at the limit
// tells it.
QString sizeLimitReason(const QString &filePath)
{
    for (const QString &file : {filePath, filePath + QStringLiteral("-journal")})
        if (const QString why = FileErrorText::sizeLimitReached(file); !why.isEmpty())
            return why;
    return {};
}

QString sentence(const Diagnosis &d, const QString &filePath)
{
    const QString file = native(filePath);
    if (d.cause == Cause::Full || d.cause == Cause::InputOutput)
        if (const QString limit = sizeLimitReason(filePath); !limit.isEmpty())
            return QStringLiteral("数据库文件 %1 不能写入（%2）。").arg(file, limit);
    const QString older = QStringLiteral("，这个文件可能来自旧版本或其他程序。");
    switch (d.cause) {
    case Cause::None:
        return {};
    case Cause::Busy:
        return SqlErrorText::busy(filePath);
    case Cause::Full:
        return QStringLiteral("数据库文件 %1 所在的磁盘已满，请腾出磁盘空间后再试。").arg(file);
    case Cause::ReadOnly:
        return SqlErrorText::notWritable(filePath);
    case Cause::MissingTable:
        return QStringLiteral("数据库文件 %1 中没有数据表 %2").arg(file, d.table) + older;
    case Cause::MissingColumn:
        return QStringLiteral("数据库文件 %1 中的").arg(file) + SqlErrorText::lacksColumns(d.table, {d.column}) + older;
    case Cause::Damaged:
        return QStringLiteral("数据库文件 %1 已损坏，或不是数据库文件。可以用“数据恢复”从备份文件恢复数据。").arg(file);
    case Cause::InputOutput:
        return QStringLiteral("读写数据库文件 %1 时出错，可能是磁盘或文件系统出了故障。").arg(file);
    case Cause::CannotOpen:
        return QStringLiteral("无法打开数据库文件 %1（%2）。")
            .arg(file, writeReason(filePath, QStringLiteral("文件或它所在的文件夹不能访问")));
    case Cause::Constraint:
        return QStringLiteral("数据库文件 %1 不接受这项修改：数据不符合文件中数据表的约束条件。").arg(file);
    case Cause::Replaced:
        return SqlErrorText::replaced(filePath);
    case Cause::Other:
        break;
    }
    return QStringLiteral("数据库文件 %1 的操作未能完成。").arg(file);
}

// The driver's words on a line of their own, for the causes whose sentence does
// not already say all of them.
QString detailLine(const Diagnosis &d, const QSqlError &error)
{
    switch (d.cause) {
    case Cause::Damaged:
    case Cause::InputOutput:
    case Cause::CannotOpen:
    case Cause::Constraint:
    case Cause::Other:
        break;
    default:
        return {};
    }
    QString words = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    if (!error.nativeErrorCode().isEmpty())
        words += QStringLiteral("；错误代码 ") + error.nativeErrorCode();
    return words.isEmpty() ? QString() : QStringLiteral("\n（详细信息：") + words + QStringLiteral("）");
}

} // namespace

SqlErrorText::Cause SqlErrorText::cause(const QSqlError &error)
{
    return diagnose(error).cause;
}

bool SqlErrorText::isBusy(const QSqlError &error)
{
    return cause(error) == Cause::Busy;
}

QString SqlErrorText::of(const QSqlError &error, const QString &filePath)
{
    const Diagnosis d = diagnose(error);
    return sentence(d, filePath) + detailLine(d, error);
}

QString SqlErrorText::busy(const QString &filePath)
{
    return QStringLiteral("数据库文件 %1 正被其他程序使用，请稍后再试。").arg(native(filePath));
}

QString SqlErrorText::replaced(const QString &filePath)
{
    return QStringLiteral("数据库文件 %1 已被替换（做过数据恢复），这次修改没有写入；请刷新或重新打开窗口后再试。")
        .arg(native(filePath));
}

QString SqlErrorText::replacedRows(const QString &filePath)
{
    return QStringLiteral("数据库文件 %1 已被替换（做过数据恢复），窗口中列出的记录已不是现在的数据；请刷新或重新打开窗口。")
        .arg(native(filePath));
}

QSqlError SqlErrorText::replacedError()
{
    return QSqlError(QString(), QStringLiteral("database file has been moved since opened"),
                     QSqlError::TransactionError, QString::number(kSqliteReadOnlyDbMoved));
}

QString SqlErrorText::notWritable(const QString &filePath)
{
    return QStringLiteral("数据库文件 %1 不能写入（%2）。")
        .arg(native(filePath), writeReason(filePath, QStringLiteral("文件或它所在的文件夹是只读的")));
}

QString SqlErrorText::lacksColumns(const QString &table, const QStringList &columns)
{
    const QString names = columns.join(QStringLiteral("、"));
    return table.isEmpty() ? QStringLiteral("数据表缺少字段 %1").arg(names)
                           : QStringLiteral("数据表 %1 缺少字段 %2").arg(table, names);
}

} // namespace mq
