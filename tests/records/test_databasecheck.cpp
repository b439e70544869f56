#include <QFile>
#include <QSqlDatabase>
#include <QTest>

#include "records/databasecheck.h"
#include "records/databasefiles.h"
#include "records/recordsfixture.h"

using namespace mq;
using namespace mq::test;

using Condition = DatabaseCheck::Condition;
using Depth = DatabaseCheck::Depth;

class TestDatabaseCheck : public QObject {
    Q_OBJECT
    std::optional<ProgramFolder> dir_;
    QString folder() const { return dir_->path(); }

    // Builds the file of the given kind as `file` of the program folder.
    void make(const QString &kind, DbFile file)
    {
        const QString path = Database::path(folder(), file);
        if (kind == "missing")
            return;
        if (kind == "empty") {
            writeFileBytes(path, {});
        } else if (kind == "text") {
            writeFileBytes(path, "Standard Jet DB\0 这不是 SQLite 文件");
        } else if (kind == "foreign") {
            makeForeignFile(path);
        } else if (kind == "no tables") {
            makeSqliteFile(path, {"PRAGMA user_version = 3"});
        } else if (kind == "ours and others") {
            addCustomers(folder(), file, 0);
            makeSqliteFile(path, {"CREATE TABLE notes (a TEXT)"});
        } else if (kind == "a table lacks columns") {
            addCustomers(folder(), file, 0);
            makeSqliteFile(path, {"ALTER TABLE khb DROP COLUMN dhqh", "ALTER TABLE khb DROP COLUMN dhhqh"});
        } else if (kind == "a column more") {
            addCustomers(folder(), file, 0);
            makeSqliteFile(path, {"ALTER TABLE khb ADD COLUMN beizhu TEXT"});
        } else {
            addCustomers(folder(), file, 400);
            if (kind == "data pages scrambled")
                scramble(path, 2 * 4096, 8192);
            else if (kind == "last page scrambled")
                scramble(path, -4096, 4096);
            else if (kind == "schema page scrambled")
                scramble(path, 100, 3000);
        }
    }

private slots:
    void init() { QVERIFY(dir_.emplace().isValid()); }
    void cleanup() { dir_.reset(); }

    void examine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<DbFile>("file");
        QTest::addColumn<Condition>("expected");
        for (DbFile f : {DbFile::Main, DbFile::Second}) {
            const char *name = f == DbFile::Main ? "main" : "second";
            auto row = [&](const char *kind, Condition c) {
                QTest::addRow("%s: %s", name, kind) << QString(kind) << f << c;
            };
            row("missing", Condition::Missing);
            row("empty", Condition::Missing);
            row("sound", Condition::Sound);
            row("no tables", Condition::Sound); // tables are added to it
            row("ours and others", Condition::Sound);
            row("a column more", Condition::Sound); // columns are read by name
            row("a table lacks columns", Condition::LacksColumns);
            row("text", Condition::NotDatabase);
            row("foreign", Condition::Foreign);
            row("data pages scrambled", Condition::Damaged);
            row("last page scrambled", Condition::Damaged);
            row("schema page scrambled", Condition::Damaged);
        }
    }
    void examine()
    {
        QFETCH(QString, kind);
        QFETCH(DbFile, file);
        QFETCH(Condition, expected);
        make(kind, file);
        if (QTest::currentTestFailed())
            return;
        const QString path = Database::path(folder(), file);
        const QByteArray before = fileBytes(path);
        for (Depth depth : {Depth::Quick, Depth::Full}) {
            const DatabaseCheck::Result r = DatabaseCheck::examine(path, file, depth);
            QCOMPARE(r.condition, expected);
            QCOMPARE(r.reason.isEmpty(), expected == Condition::Sound || expected == Condition::Missing);
            if (expected == Condition::LacksColumns)
                QCOMPARE(r.reason, QString("数据表 khb 缺少字段 dhqh、dhhqh"));
        }
        // Nothing was written, created beside it or left open.
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(QFile::exists(path), kind != "missing");
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), kind == "missing" ? 0 : 1);
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    }

    // Only the full check compares an index with its table.
    void fullCheckFindsABrokenIndex()
    {
        addCustomers(folder(), DbFile::Main, 50);
        const QString path = Database::path(folder(), DbFile::Main);
        makeSqliteFile(path, {"CREATE INDEX byname ON khb (gsmc)", "PRAGMA writable_schema = ON",
                              "UPDATE sqlite_master SET sql = 'CREATE INDEX byname ON khb (lxr)' WHERE name = 'byname'"});
        QCOMPARE(DatabaseCheck::examine(path, DbFile::Main, Depth::Quick).condition, Condition::Sound);
        QCOMPARE(DatabaseCheck::examine(path, DbFile::Main, Depth::Full).condition, Condition::Damaged);
    }

    // A view or an index in a table's place is named, whatever else the file
    // holds; another program's file lists only the tables that are not ours.
    void notOurTablesAreNamed_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<Condition>("expected");
        QTest::addColumn<QString>("reason");
        QTest::newRow("customers a view")
            << QStringList{"ALTER TABLE khb RENAME TO k0", "CREATE VIEW khb AS SELECT * FROM k0"}
            << Condition::NotOurTable << "khb 不是本程序的数据表（是一个视图）";
        QTest::newRow("layout row a view")
            << QStringList{"DROP TABLE tytolmb", "CREATE VIEW tytolmb AS SELECT * FROM tytolmbgj"}
            << Condition::NotOurTable << "tytolmb 不是本程序的数据表（是一个视图）";
        QTest::newRow("layout row an index")
            << QStringList{"DROP TABLE tytolmbgj", "CREATE INDEX tytolmbgj ON khb (gsmc)"} << Condition::NotOurTable
            << "tytolmbgj 不是本程序的数据表（是一个索引）";
        QTest::newRow("a trigger of a table's name") // triggers have names of their own
            << QStringList{"CREATE TRIGGER khb AFTER INSERT ON njmc BEGIN SELECT 1; END"} << Condition::Sound << "";
        QTest::newRow("customers missing, others there")
            << QStringList{"DROP TABLE khb", "CREATE TABLE k0 (a TEXT)", "CREATE TABLE k1 (a TEXT)"}
            << Condition::Foreign << "文件中缺少本程序的数据表 khb，却有其他数据表（k0、k1）";
        QTest::newRow("none of ours")
            << QStringList{"DROP TABLE bssz",    "DROP TABLE khb",     "DROP TABLE dytj",
                           "DROP TABLE njmc",    "DROP TABLE tytolmb", "DROP TABLE tytolmbgj",
                           "CREATE TABLE k0 (a TEXT)"}
            << Condition::Foreign << "文件中没有本程序的数据表，却有其他数据表（k0）";
    }
    void notOurTablesAreNamed()
    {
        QFETCH(QStringList, change);
        QFETCH(Condition, expected);
        QFETCH(QString, reason);
        changeMainFile(folder(), change);
        const QString path = Database::path(folder(), DbFile::Main);
        const QByteArray before = fileBytes(path);
        const DatabaseCheck::Result r = DatabaseCheck::examine(path, DbFile::Main, Depth::Quick);
        QCOMPARE(r.condition, expected);
        QCOMPARE(r.reason, reason);
        QCOMPARE(fileBytes(path), before);
    }

    void writeProblem()
    {
        const QString path = Database::path(folder(), DbFile::Main);
        QCOMPARE(DatabaseCheck::writeProblem(path), QString()); // may be made
        addCustomers(folder(), DbFile::Main, 1);
        QCOMPARE(DatabaseCheck::writeProblem(path), QString());
        QVERIFY(DatabaseCheck::writeProblem(folder() + "/gone/vesksjk.mdb").contains("不存在"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseCheck)
#include "test_databasecheck.moc"
