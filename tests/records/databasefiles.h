#pragma once
// Database files made and damaged by the tests, read back byte for byte.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <optional>

#include "records/database.h"

namespace mq::test {

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Makes a plain SQLite file with the given statements, outside the program's connections.
inline void makeSqliteFile(const QString &path, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString &s : statements) {
            QSqlQuery q(db);
            QVERIFY2(q.exec(s), qPrintable(q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
}

// Another program's SQLite file.
inline void makeForeignFile(const QString &path)
{
    makeSqliteFile(path, {"CREATE TABLE orders (id INTEGER PRIMARY KEY, item TEXT)",
                          "INSERT INTO orders (item) VALUES ('widget')"});
}

// Adds `count` customers to a database file of the program, in one transaction,
// so that the customer table spans many pages. Closes every connection after.
inline void addCustomers(const QString &folder, DbFile file, int count)
{
    QVERIFY(Database::connection(folder, file).isOpen()); // made when missing
    Database::closeAll();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(Database::path(folder, file));
        QVERIFY(db.open());
        QVERIFY(db.transaction());
        QSqlQuery q(db);
        QVERIFY(q.prepare("INSERT INTO khb (gsmc, dzh, lxr) VALUES (?, ?, ?)"));
        for (int i = 0; i < count; ++i) {
            q.addBindValue(QStringLiteral("测试客户%1有限公司").arg(i));
            q.addBindValue(QStringLiteral("北京市朝阳区建国路%1号院%2号楼").arg(i).arg(i % 17));
            q.addBindValue(QStringLiteral("联系人%1").arg(i));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        QVERIFY(db.commit());
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
}

// The program's main file in `folder` (made when missing), then changed by
// `statements` outside the program's connections, as an older program or
// another one would have left it. Closes every connection after.
inline void changeMainFile(const QString &folder, const QStringList &statements)
{
    QVERIFY(Database::connection(folder, DbFile::Main).isOpen());
    Database::closeAll();
    makeSqliteFile(Database::path(folder, DbFile::Main), statements);
}

// Another connection, as another program would hold the file: it opens a
// transaction of the given kind ("BEGIN EXCLUSIVE") and writes nothing until it
// is let go.
class Holder {
public:
    Holder(const QString &path, const QString &begin)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        held_ = db.open() && QSqlQuery(db).exec(begin);
    }
    ~Holder() { release(); }
    Holder(const Holder &) = delete;
    Holder &operator=(const Holder &) = delete;
    bool held() const { return held_; }
    void release()
    {
        if (!QSqlDatabase::contains(kName))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(kName, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }

private:
    inline static const QString kName = QStringLiteral("other-program");
    bool held_ = false;
};

// Overwrites `length` bytes at `offset` with random bytes (a fixed seed, so
// every run damages the file the same way). A negative offset counts from the end.
inline void scramble(const QString &path, qint64 offset, qint64 length)
{
    QByteArray bytes = fileBytes(path);
    if (offset < 0)
        offset += bytes.size();
    QVERIFY2(offset >= 0 && offset + length <= bytes.size(), qPrintable(path));
    QRandomGenerator rng(8);
    for (qint64 i = offset; i < offset + length; ++i)
        bytes[i] = char(rng.bounded(256));
    writeFileBytes(path, bytes);
}

// Zeroes one leaf page of a table's b-tree in the middle of a database file, as a
// failing disk leaves a page, and counts one more change in the file's header
// (what any writer does), so that a connection holding the file's pages in its
// cache reads them again. Returns the page's number (1-based), 0 when the file
// has no table leaf page past its first quarter.
inline int zeroMiddleLeafPage(const QString &path)
{
    constexpr char kTableLeaf = 0x0D;
    QByteArray bytes = fileBytes(path);
    if (bytes.size() < 100)
        return 0;
    const int size = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
    const qint64 pageSize = size == 1 ? 65536 : size;
    const int pages = int(bytes.size() / pageSize);
    for (int step = 0; step < pages / 4; ++step) {
        for (int page : {pages / 2 + step, pages / 2 - step}) {
            const qint64 at = qint64(page - 1) * pageSize;
            if (page < 2 || page > pages || bytes[at] != kTableLeaf)
                continue;
            bytes.replace(at, pageSize, QByteArray(pageSize, '\0'));
            quint32 counter = (quint32(quint8(bytes[24])) << 24) | (quint32(quint8(bytes[25])) << 16) |
                              (quint32(quint8(bytes[26])) << 8) | quint32(quint8(bytes[27]));
            ++counter;
            for (int i = 0; i < 4; ++i)
                bytes[24 + i] = char(counter >> (24 - 8 * i));
            writeFileBytes(path, bytes);
            return page;
        }
    }
    return 0;
}

// The rows a plain loop over `SELECT ... FROM table` hands out before it stops,
// asking nothing after the last one: what a reader that never checks the end
// sees of a damaged table.
inline int rowsBeforeStop(const QString &path, const QString &table)
{
    int n = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rows-before-stop");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT rowid FROM \"%1\"").arg(table)))
                while (q.next())
                    ++n;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("rows-before-stop");
    return n;
}

// What the program says of a damaged database file at `path`, as the start does.
inline QString damagedFileSentence(const QString &path)
{
    return QStringLiteral("数据库文件 %1 已损坏，或不是数据库文件。可以用“数据恢复”从备份文件恢复数据。")
        .arg(QDir::toNativeSeparators(path));
}

// The first of `rows` that is nothing (cannot be read); its size when none is.
inline int firstUnreadable(const QList<std::optional<QString>> &rows)
{
    return int(std::find(rows.begin(), rows.end(), std::nullopt) - rows.begin());
}

// One field of each row `rowids` of a table, each row read alone through a
// connection of its own: the value, or nothing where the file cannot give that
// row (it lies on a damaged page).
inline QList<std::optional<QString>> fieldRowByRow(const QString &path, const QString &table, const QString &field,
                                                   const QList<qint64> &rowids)
{
    QList<std::optional<QString>> out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "row-by-row");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        const bool open = db.open();
        for (qint64 rowid : rowids) {
            QSqlQuery q(db);
            if (open && q.prepare(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE rowid = ?").arg(field, table))) {
                q.addBindValue(rowid);
                if (q.exec() && q.next() && q.lastError().type() == QSqlError::NoError) {
                    out << q.value(0).toString();
                    continue;
                }
            }
            out << std::nullopt;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("row-by-row");
    return out;
}

} // namespace mq::test
