/*
 * Checks how database files are made, opened, completed and refused. Each test starts in an empty
 * temporary folder, where asking for a connection makes the file with its tables and first rows.
 * Tests then change that file, close all connections and open it again, because the work under
 * test happens on opening. Closing also comes before a file is copied or its bytes are compared,
 * so that what is read is a file at rest.
 */
#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QTest>

#include "records/databasefiles.h"
#include "records/recordsfixture.h"

using namespace mq;
using namespace mq::test;

class TestDatabase : public QObject {
    Q_OBJECT
    std::optional<ProgramFolder> dir_;
    // Valid between init() and cleanup(), while dir_ holds a folder.
    QString folder() const { return dir_->path(); }

private slots:
    void init() { QVERIFY(dir_.emplace().isValid()); }
    // The ProgramFolder destructor closes the connections before its temporary directory is
    // removed, so no file is deleted while still open.
    void cleanup() { dir_.reset(); }

    void columnOrders()
    {
        // Pins the first four tables and their order; the list may go on, as the layout tables
        // used further down do not stand here.
        QCOMPARE(Database::tables().mid(0, 4), QStringList({"bssz", "khb", "dytj", "njmc"}));
        // Joining the names makes the comparison cover the order of the columns as well as their
        // spelling.
        QCOMPARE(Database::columns("bssz").join(' '),
                 QString("gsmc dzh dh dhqh hp hc chzh lxr sj yb1 yb2 yb3 yb4 yb5 yb6 bzh dzyj dhhqh"));
        QCOMPARE(Database::columns("khb").join(' '),
                 QString("gsmc dhqh dh dzh sheng shi lxr chzh sj yb1 yb2 yb3 yb4 yb5 yb6 dzyj bzh dhhqh gsmczmjc"));
        QCOMPARE(Database::columns("dytj").join(' '), QString("djpzup djpzleft"));
        QCOMPARE(Database::columns("njmc").join(' '), QString("njmc"));
        // An unknown table gives an empty list, not a failure.
        QVERIFY(Database::columns("nosuch").isEmpty());
    }

    void newFilesHoldTablesAndFirstRows_data()
    {
        QTest::addColumn<DbFile>("file");
        QTest::newRow("main") << DbFile::Main;
        QTest::newRow("second") << DbFile::Second;
    }
    void newFilesHoldTablesAndFirstRows()
    {
        QFETCH(DbFile, file);
        const QString path = Database::path(folder(), file);
        QVERIFY(!QFile::exists(path));
        QString error;
        // The file was absent just before and exists just after, so it is this call that makes it.
        QSqlDatabase db = Database::connection(folder(), file, &error);
        QVERIFY2(db.isOpen(), qPrintable(error));
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).fileName(), Database::fileName(file));
        QVERIFY(Database::isProgramDatabase(path));

        // Reads the columns back from the file itself; an extra, missing or moved column fails the
        // comparison.
        for (const QString &t : QStringList{"bssz", "khb", "dytj", "njmc"}) {
            const QSqlRecord rec = db.record(t);
            QStringList cols;
            for (int i = 0; i < rec.count(); ++i)
                cols << rec.fieldName(i);
            QCOMPARE(cols, Database::columns(t));
        }
        QCOMPARE(fileRowCount(folder(), file, "bssz"), 2);
        QCOMPARE(fileRowCount(folder(), file, "khb"), 1);
        QCOMPARE(fileRowCount(folder(), file, "dytj"), 1);
        QCOMPARE(fileRowCount(folder(), file, "njmc"), 1);

        // A new view already stands on its first row, so fields are read without a query or a
        // move.
        View senders(folder(), file, "bssz");
        QCOMPARE(senders.field("gsmc"), QString("示例公司（请在本司设置修改）"));
        QCOMPARE(senders.field("lxr"), QString("张三"));
        QCOMPARE(senders.field("dhqh"), QString("010"));
        QStringList postCode;
        // The post code is spread over six fields, one digit in each: yb1 holds 1 and yb2 to yb6
        // hold 0, which join to 100000.
        for (int i = 1; i <= 6; ++i)
            postCode << senders.field(QString("yb%1").arg(i));
        QCOMPARE(postCode.join(QString()), QString("100000"));
        senders.moveLast();
        QCOMPARE(senders.field("gsmc"), QString("Sample Company"));
        QCOMPARE(senders.field("dhhqh"), QString("China"));

        View customers(folder(), file, "khb");
        QCOMPARE(customers.field("gsmc"), QString("示例客户（可删除）"));
        QCOMPARE(customers.field("gsmczmjc"), QString("SLKH0KSC0"));
        View adjustment(folder(), file, "dytj");
        QCOMPARE(adjustment.field("djpzup"), QString("0"));
        QCOMPARE(adjustment.field("djpzleft"), QString("0"));
        View items(folder(), file, "njmc");
        QCOMPARE(items.field("njmc"), QString("文件"));

        QSqlQuery mode(db);
        QVERIFY(mode.exec("PRAGMA journal_mode") && mode.next());
        QCOMPARE(mode.value(0).toString(), QString("delete"));
    }

    // The second file is still made with its first rows when missing; it is later statements on
    // its connection that must fail.
    void secondFileIsReadOnly()
    {
        QSqlDatabase db = Database::connection(folder(), DbFile::Second);
        QVERIFY(db.isOpen());
        QSqlQuery q(db);
        QVERIFY(!q.exec("INSERT INTO njmc (njmc) VALUES ('x')"));
        QVERIFY(!q.exec("DELETE FROM khb"));
        // The refused INSERT and DELETE must also have left the single first row in both tables.
        QCOMPARE(fileRowCount(folder(), DbFile::Second, "njmc"), 1);
        QCOMPARE(fileRowCount(folder(), DbFile::Second, "khb"), 1);
        // The main file is a different file and is written.
        QVERIFY(execMain(folder(), "INSERT INTO njmc (njmc) VALUES ('x')"));
        // One first row plus the inserted one makes two here, while the second file stays at one.
        QCOMPARE(fileRowCount(folder(), DbFile::Main, "njmc"), 2);
        QCOMPARE(fileRowCount(folder(), DbFile::Second, "njmc"), 1);
    }

    void existingFileKeepsItsRows()
    {
        QVERIFY(execMain(folder(), "UPDATE khb SET gsmc = '老客户'"));
        // Makes the view below open the file anew; a first row written again would show as a count
        // of 2.
        Database::closeAll();
        View v(folder(), DbFile::Main, "khb");
        QCOMPARE(v.recordCount(), 1);
        QCOMPARE(v.field("gsmc"), QString("老客户"));
    }

    // Opening makes a missing table again together with its first row, and leaves the rows of the
    // other tables alone.
    void olderFileGetsMissingTables()
    {
        QVERIFY(execMain(folder(), "DROP TABLE njmc"));
        QVERIFY(execMain(folder(), "UPDATE khb SET gsmc = '保留'"));
        Database::closeAll();
        View items(folder(), DbFile::Main, "njmc");
        QCOMPARE(items.recordCount(), 1);
        QCOMPARE(items.field("njmc"), QString("文件"));
        View customers(folder(), DbFile::Main, "khb");
        QCOMPARE(customers.field("gsmc"), QString("保留"));
    }

    // A view or an index where a table of ours belongs: the file is not opened
    // (no table is made beside it, no first row written into it), and every view
    // of it says what stands in the table's place and how to get the data back.
    void notATableInItsPlace_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("what");
        // The view returns the same columns and rows as the table did, so the refusal must come
        // from the kind of object, not from its content.
        QTest::newRow("customers a view") << QStringList{"ALTER TABLE khb RENAME TO k0",
                                                         "CREATE VIEW khb AS SELECT * FROM k0"}
                                          << "khb 不是本程序的数据表（是一个视图）";
        QTest::newRow("layout row a view, the table made anew on open")
            << QStringList{"DROP TABLE tytolmb", "CREATE VIEW tytolmb AS SELECT * FROM tytolmbgj"}
            << "tytolmb 不是本程序的数据表（是一个视图）";
        // SQLite does not let an index share a table's name, so the table has to be dropped first.
        QTest::newRow("layout row an index")
            << QStringList{"DROP TABLE tytolmbgj", "CREATE INDEX tytolmbgj ON khb (gsmc)"}
            << "tytolmbgj 不是本程序的数据表（是一个索引）";
    }
    void notATableInItsPlace()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, what);
        changeMainFile(folder(), change);
        const QString path = Database::path(folder(), DbFile::Main);
        // Taken after changeMainFile has closed everything and before the program opens the
        // changed file.
        const QByteArray before = fileBytes(path);
        const QString told = QString("数据库文件 %1 中的 %2。可以用“数据恢复”从备份文件恢复数据。")
                                 .arg(QDir::toNativeSeparators(path), what);
        QString error;
        QVERIFY(!Database::connection(folder(), DbFile::Main, &error).isOpen());
        QCOMPARE(error, told);
        // The whole file is refused, not just the replaced table: in the first and third rows
        // tytolmb is still a real table, yet its view is empty and reports the same sentence.
        View layout(folder(), DbFile::Main, "tytolmb");
        QCOMPARE(layout.recordCount(), 0);
        QCOMPARE(layout.takeReadFailure(), told);
        Database::closeAll();
        QCOMPARE(fileBytes(path), before);
    }

    // The reason is the start of the expected message, so the wording after it is free; it is not
    // looked at for an accepted file.
    void programDatabaseCheck_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("reason");
        QTest::newRow("program file") << "good" << true << "";
        QTest::newRow("text file") << "text" << false << "不是本程序的数据库文件";
        // SQLite itself opens a zero-length file as an empty database, but here it must be refused
        // like a text file, not for a missing table.
        QTest::newRow("empty file") << "empty" << false << "不是本程序的数据库文件";
        QTest::newRow("sqlite without tables") << "bare" << false << "缺少数据表 bssz";
        QTest::newRow("one table missing") << "nokhb" << false << "缺少数据表 khb";
        QTest::newRow("other columns") << "columns" << false << "数据表 njmc 缺少字段 njmc";
        QTest::newRow("missing file") << "missing" << false << "找不到文件";
    }
    void programDatabaseCheck()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        QFETCH(QString, reason);
        // The good case has this same name, so content decides and not the extension.
        const QString path = dir_->filePath("candidate.mdb");
        if (kind == "good" || kind == "nokhb" || kind == "columns") {
            QVERIFY(Database::connection(folder(), DbFile::Main).isOpen());
            if (kind == "nokhb")
                QVERIFY(execMain(folder(), "DROP TABLE khb"));
            if (kind == "columns") {
                QVERIFY(execMain(folder(), "DROP TABLE njmc"));
                QVERIFY(execMain(folder(), "CREATE TABLE njmc (name TEXT)"));
            }
            // The altered file is copied without being opened again, since opening would put a
            // dropped table back and the check would find nothing missing.
            Database::closeAll();
            QVERIFY(QFile::copy(Database::path(folder(), DbFile::Main), path));
        } else if (kind == "text" || kind == "empty") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A SQLite 3 file begins with "SQLite format 3"; this text has a similar phrase, but
            // with another digit and not at the start.
            if (kind == "text")
                f.write("这不是数据库，只是一段文字。\nSQLite format 2\n");
        } else if (kind == "bare") {
            makeSqliteFile(path, {"CREATE TABLE other (a TEXT)"});
        }
        QString why;
        QCOMPARE(Database::isProgramDatabase(path, &why), accepted);
        if (!accepted)
            QVERIFY2(why.startsWith(reason), qPrintable(why));
        // The check leaves no connection behind and does not hold the file.
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        // Where the system refuses to delete an open file, as Windows does, removal also shows
        // that the check let go of it. The "missing" case has nothing to remove.
        if (QFile::exists(path))
            QVERIFY(QFile::remove(path));
    }
};

// No widgets are used, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
