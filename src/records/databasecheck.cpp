#include "records/databasecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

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

// The names of the tables the file holds; false when they cannot be read (*busy:
// because another program holds the file).
bool storedTables(QSqlDatabase &db, QStringList *names, bool *busy)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        *busy = SqlErrorText::isBusy(q.lastError());
        return false;
    }
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (!name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            *names << name;
    }
    *busy = SqlErrorText::isBusy(q.lastError());
    return q.lastError().type() == QSqlError::NoError;
}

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

// The columns of our tables that the file lacks, one text per table that lacks
// any ("数据表 khb 缺少字段 dhqh、dh"); false when the columns cannot be read
// (*busy: because another program holds the file).
bool lackingColumns(QSqlDatabase &db, const QStringList &stored, DbFile file, QStringList *lacking, bool *busy)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"))) {
        *busy = SqlErrorText::isBusy(q.lastError());
        return false;
    }
    for (const TableDef &t : TableSet::all()) {
        if (!t.inFile(file) || !stored.contains(t.name, Qt::CaseInsensitive))
            continue;
        q.bindValue(0, t.name);
        if (!q.exec()) {
            *busy = SqlErrorText::isBusy(q.lastError());
            return false;
        }
        QStringList has;
        while (q.next())
            has << q.value(0).toString();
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
// the check could not run (*busy: because another program holds the file).
QString checkAnswer(QSqlDatabase &db, DatabaseCheck::Depth depth, bool *busy)
{
    QSqlQuery q(db);
    const QString sql = depth == DatabaseCheck::Depth::Quick ? QStringLiteral("PRAGMA quick_check")
                                                             : QStringLiteral("PRAGMA integrity_check");
    if (!q.exec(sql) || !q.next()) {
        *busy = SqlErrorText::isBusy(q.lastError());
        return {};
    }
    return q.value(0).toString();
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
        QStringList tables;
        bool busy = false;
        if (!storedTables(db, &tables, &busy)) {
            found = busy ? result(Condition::Unreadable, kHeldElsewhere)
                         : result(Condition::Damaged, QStringLiteral("数据表目录无法读取"));
            return;
        }
        if (isForeign(tables, file)) {
            found = result(Condition::Foreign, QStringLiteral("文件中没有本程序的数据表，却有其他数据表（%1）")
                                                   .arg(tables.mid(0, 5).join(QStringLiteral("、"))));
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
