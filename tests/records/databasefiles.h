#pragma once
// Database files made and damaged by the tests, read back byte for byte.
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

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

} // namespace mq::test
