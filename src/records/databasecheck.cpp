#include "records/databasecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "records/rowreader.h"
#include "records/schemanames.h"
#include "records/sqlerrortext.h"
#include "records/tableset.h"

namespace mq {

namespace {

const QByteArray kSqliteHeader("SQLite format 3\0", 16);

DatabaseCheck::Result result(DatabaseCheck::Condition c, const QString &reason = {})
{
    return {c, reason};
}

const QString kHeldElsewhere = QStringLiteral("文件正被其他程序使用");

// Another program's file: one of our required tables is missing and it holds a
// table that is not ours.
bool isForeign(const QStringList &stored, DbFile file)
{
    bool lacksOurs = false;
    for (const TableDef &t : TableSet::all())
        if (t.required && t.inFile(file) && !stored.contains(t.name, Qt::CaseInsensitive))
            lacksOurs = true;
    if (!lacksOurs)
        return false;
    for (const QString &name : stored)
        if (!TableSet::find(name))
            return true;
    return false;
}

// What another program's file holds and lacks: the tables of ours it lacks when it
// has some of ours, and the tables that are not ours (never one of our names).
QString foreignReason(const QStringList &stored, DbFile file)
{
    QStringList ours, lacking, others;
    for (const TableDef &t : TableSet::all()) {
        if (!t.inFile(file))
            continue;
        if (stored.contains(t.name, Qt::CaseInsensitive))
            ours << t.name;
        else if (t.required)
            lacking << t.name;
    }
    for (const QString &name : stored)
        if (!TableSet::find(name))
            others << name;
    const QString sep = QStringLiteral("、");
    const QString shown = others.mid(0, 5).join(sep) + (others.size() > 5 ? QStringLiteral("等") : QString());
    if (ours.isEmpty())
        return QStringLiteral("文件中没有本程序的数据表，却有其他数据表（%1）").arg(shown);
    return QStringLiteral("文件中缺少本程序的数据表 %1，却有其他数据表（%2）").arg(lacking.join(sep), shown);
}

// The columns of our tables that the file lacks, one text per table that lacks
// any ("数据表 khb 缺少字段 dhqh、dh"); false when the columns cannot be read
// (*busy: because another program holds the file).
bool lackingColumns(QSqlDatabase &db, const QStringList &stored, DbFile file, QStringList *lacking, bool *busy)
{
    RowReader reader(db);
    for (const TableDef &t : TableSet::all()) {
        if (!t.inFile(file) || !stored.contains(t.name, Qt::CaseInsensitive))
            continue;
        QStringList has;
        if (!reader.read(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {t.name},
                         [&has](const QSqlQuery &q) { has << q.value(0).toString(); })) {
            *busy = SqlErrorText::isBusy(reader.error());
            return false;
        }
        QStringList missing;
        for (const QString &c : t.columns)
            if (!has.contains(c, Qt::CaseInsensitive))
                missing << c;
        if (!missing.isEmpty())
            *lacking << SqlErrorText::lacksColumns(t.name, missing);
    }
    return true;
}

// The first line of the check's answer: "ok" when the file is sound, empty when
// the check could not run to its end (*busy: because another program holds the file).
QString checkAnswer(QSqlDatabase &db, DatabaseCheck::Depth depth, bool *busy)
{
    RowReader reader(db);
    const QString sql = depth == DatabaseCheck::Depth::Quick ? QStringLiteral("PRAGMA quick_check")
                                                             : QStringLiteral("PRAGMA integrity_check");
    QStringList lines;
    if (!reader.read(sql, {}, [&lines](const QSqlQuery &q) { lines << q.value(0).toString(); })) {
        *busy = SqlErrorText::isBusy(reader.error());
        return {};
    }
    return lines.value(0);
}

} // namespace

bool DatabaseCheck::hasSqliteHeader(const QString &filePath)
{
    QFile f(filePath);
    return f.open(QIODevice::ReadOnly) && f.read(kSqliteHeader.size()) == kSqliteHeader;
}

bool DatabaseCheck::inspect(const QString &filePath, const std::function<void(QSqlDatabase &)> &body, QString *error)
{
    static int serial = 0;
    const QString name = QStringLiteral("mq-check:inspect:%1").arg(++serial);
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(filePath);
        db.setConnectOptions(Database::connectOptions(true));
        opened = db.open();
        if (opened) {
            body(db);
            db.close();
        } else if (error) {
            *error = SqlErrorText::of(db.lastError(), filePath);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return opened;
}

DatabaseCheck::Result DatabaseCheck::examine(const QString &filePath, DbFile file, Depth depth)
{
    const QFileInfo info(filePath);
    if (!info.exists() || (info.isFile() && info.size() == 0))
        return result(Condition::Missing);
    if (!info.isFile())
        return result(Condition::NotDatabase, QStringLiteral("这是一个文件夹，不是数据库文件"));
    QFile raw(filePath);
    if (!raw.open(QIODevice::ReadOnly))
        return result(Condition::Unreadable, info.isReadable() ? QStringLiteral("文件无法打开")
                                                               : QStringLiteral("没有读取这个文件的权限"));
    raw.close();
    if (!hasSqliteHeader(filePath))
        return result(Condition::NotDatabase, QStringLiteral("文件不是 SQLite 数据库"));

    Result found = result(Condition::Sound);
    const bool opened = inspect(filePath, [&](QSqlDatabase &db) {
        SchemaNames names;
        bool busy = false;
        if (!names.read(db)) {
            found = SqlErrorText::isBusy(names.error()) ? result(Condition::Unreadable, kHeldElsewhere)
                                                        : result(Condition::Damaged, QStringLiteral("数据表目录无法读取"));
            return;
        }
        // A view or an index in the place of one of our tables: not a file of this
        // program as it stands, whatever else it holds.
        if (const QString misplaced = names.misplaced(file); !misplaced.isEmpty()) {
            found = result(Condition::NotOurTable, misplaced);
            return;
        }
        const QStringList &tables = names.tables();
        if (isForeign(tables, file)) {
            found = result(Condition::Foreign, foreignReason(tables, file));
            return;
        }
        if (checkAnswer(db, depth, &busy) != QLatin1String("ok")) {
            found = busy ? result(Condition::Unreadable, kHeldElsewhere)
                         : result(Condition::Damaged, QStringLiteral("数据库完整性检查未通过"));
            return;
        }
        QStringList lacking;
        if (!lackingColumns(db, tables, file, &lacking, &busy))
            found = busy ? result(Condition::Unreadable, kHeldElsewhere)
                         : result(Condition::Damaged, QStringLiteral("数据表的字段无法读取"));
        else if (!lacking.isEmpty())
            found = result(Condition::LacksColumns, lacking.join(QStringLiteral("；")));
    });
    if (!opened)
        return result(Condition::Damaged, QStringLiteral("数据库无法打开"));
    return found;
}

QString DatabaseCheck::damage(const QString &filePath)
{
    QString answer;
    QString why;
    bool busy = false;
    if (!inspect(filePath, [&](QSqlDatabase &db) { answer = checkAnswer(db, Depth::Quick, &busy); }, &why))
        return why;
    if (answer == QLatin1String("ok"))
        return {};
    return busy ? kHeldElsewhere : QStringLiteral("数据库完整性检查未通过");
}

QString DatabaseCheck::writeProblem(const QString &filePath)
{
    const QFileInfo file(filePath);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QStringLiteral("文件夹 %1 不存在").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (file.exists() && !file.isWritable())
        return QStringLiteral("文件是只读的，或没有写入它的权限");
    // Each write also makes a journal file beside the database.
    if (!folder.isWritable())
        return QStringLiteral("文件夹 %1 不允许写入").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    return {};
}

} // namespace mq
