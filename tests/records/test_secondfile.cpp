#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "records/databasefiles.h"
#include "records/recordsfixture.h"
#include "records/secondfile.h"
#include "records/sqlerrortext.h"

using namespace mq;
using namespace mq::test;

namespace {

QString nativePath(const QString &folder, DbFile f)
{
    return QDir::toNativeSeparators(Database::path(folder, f));
}

} // namespace

// The second file: only a missing one is made; one that is not this program's
// sound database is never opened nor written, and its problem is said in one
// text naming the file. A file held by another program is waited on at most the
// busy timeout and told in Chinese.
class TestSecondFile : public QObject {
    Q_OBJECT
    std::optional<ProgramFolder> dir_;
    QString folder() const { return dir_->path(); }
    QString second() const { return Database::path(folder(), DbFile::Second); }

private slots:
    void init() { QVERIFY(dir_.emplace().isValid()); }
    void cleanup() { dir_.reset(); }

    void missingFileIsMadeAndSound()
    {
        QVERIFY(SecondFile::problem(folder()).isEmpty());
        QVERIFY(SecondFile::openMessage(folder(), {"khb", "bssz"}).isEmpty());
        QVERIFY(QFile::exists(second()));
        QVERIFY(Database::isProgramDatabase(second()));
    }

    void unusableFileIsNeitherOpenedNorChanged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text file") << "text" << "不是 SQLite";
        QTest::newRow("another program's SQLite file") << "foreign" << "orders";
        QTest::newRow("SQLite file without our tables") << "no tables" << "缺少数据表";
        QTest::newRow("older file lacking a table") << "lacks" << "缺少数据表 bssz";
        QTest::newRow("table with other columns") << "columns" << "数据表 bssz 缺少字段 ";
        QTest::newRow("damaged") << "damaged" << "完整性检查";
    }
    void unusableFileIsNeitherOpenedNorChanged()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        if (kind == "text")
            writeFileBytes(second(), QByteArray("Standard Jet DB\0\x01\x02", 18).repeated(300));
        else if (kind == "foreign")
            makeForeignFile(second());
        else if (kind == "no tables")
            makeSqliteFile(second(), {"PRAGMA user_version = 3", "CREATE TABLE t (a)", "DROP TABLE t"});
        else if (kind == "lacks")
            makeSqliteFile(second(), {"CREATE TABLE khb (gsmc TEXT)", "INSERT INTO khb VALUES ('老客户')"});
        else if (kind == "columns")
            makeSqliteFile(second(), {"CREATE TABLE bssz (a)", "CREATE TABLE khb (gsmc)", "CREATE TABLE dytj (x)",
                                      "CREATE TABLE njmc (njmc)"});
        else {
            addCustomers(folder(), DbFile::Second, 400);
            scramble(second(), 3 * 4096, 8192);
        }
        QVERIFY(QFileInfo(second()).size() > 0);
        const QByteArray before = fileBytes(second());

        const QString problem = SecondFile::problem(folder());
        QVERIFY2(problem.contains(reason), qPrintable(problem));

        QString error;
        QVERIFY(!Database::connection(folder(), DbFile::Second, &error).isOpen());
        QCOMPARE(error, SecondFile::unreadable(folder(), problem));
        QVERIFY(error.contains(nativePath(folder(), DbFile::Second)));
        QCOMPARE(SecondFile::openMessage(folder(), {"khb"}), error);

        View customers(folder(), DbFile::Second, "khb");
        QCOMPARE(customers.recordCount(), 0);
        QVERIFY(!customers.hasCurrent());
        QCOMPARE(customers.errorString(), error);

        // The main file is another file and works as ever.
        View main(folder(), DbFile::Main, "khb");
        QCOMPARE(main.recordCount(), 1);
        main.addNew();
        main.setField("gsmc", "新客户");
        QVERIFY2(main.update(), qPrintable(main.errorString()));

        Database::closeAll();
        QCOMPARE(fileBytes(second()), before);
    }

    // A sound file whose customer or sender table is empty: the readers that need
    // them are told which.
    void emptyTablesAreNamed_data()
    {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("customers") << QStringList{"khb"} << QStringList{"客户资料（数据表 khb）"};
        QTest::newRow("senders") << QStringList{"bssz"} << QStringList{"发件人资料（数据表 bssz）"};
        QTest::newRow("both") << QStringList{"khb", "bssz"}
                              << QStringList{"客户资料（数据表 khb）", "发件人资料（数据表 bssz）"};
    }
    void emptyTablesAreNamed()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QStringList, named);
        QVERIFY(Database::connection(folder(), DbFile::Second).isOpen());
        Database::closeAll();
        QStringList statements;
        for (const QString &t : emptied)
            statements << QStringLiteral("DELETE FROM %1").arg(t);
        makeSqliteFile(second(), statements);
        const QByteArray before = fileBytes(second());

        const QString text = SecondFile::openMessage(folder(), {"khb", "bssz"});
        QVERIFY2(text.contains(nativePath(folder(), DbFile::Second)), qPrintable(text));
        for (const QString &n : named)
            QVERIFY2(text.contains(n), qPrintable(text));
        QCOMPARE(text.contains("khb"), emptied.contains("khb"));
        QCOMPARE(text.contains("bssz"), emptied.contains("bssz"));
        // A reader that needs no table goes on.
        QVERIFY(SecondFile::openMessage(folder()).isEmpty());
        Database::closeAll();
        QCOMPARE(fileBytes(second()), before);
    }

    // Another program holds the main file: every write gives up within the busy
    // timeout, says so in Chinese naming the file, and leaves the rows as they were.
    void heldFileIsToldInChinese_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("write");
        for (const char *begin : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE"})
            for (const char *write : {"update", "add", "remove"})
                QTest::addRow("%s, %s", begin, write) << begin << write;
    }
    void heldFileIsToldInChinese()
    {
        QFETCH(QString, begin);
        QFETCH(QString, write);
        View v(folder(), DbFile::Main, "njmc");
        QCOMPARE(v.recordCount(), 1);
        const QString path = Database::path(folder(), DbFile::Main);
        const QByteArray before = fileBytes(path);

        Holder other(path, begin);
        QVERIFY(other.held());
        QElapsedTimer clock;
        clock.start();
        bool ok = true;
        if (write == "update") {
            v.setField("njmc", "改过");
            ok = v.update();
        } else if (write == "add") {
            v.addNew();
            v.setField("njmc", "新的");
            ok = v.update();
        } else {
            ok = v.remove();
        }
        const qint64 waited = clock.elapsed();
        QVERIFY(!ok);
        QVERIFY2(waited < 1500, qPrintable(QString::number(waited)));
        QCOMPARE(v.errorString(), QStringLiteral("数据库文件 %1 正被其他程序使用，请稍后再试。")
                                      .arg(nativePath(folder(), DbFile::Main)));
        QCOMPARE(v.errorString(), SqlErrorText::busy(path));
        other.release();

        QCOMPARE(fileBytes(path), before);
        QCOMPARE(fileRowCount(folder(), DbFile::Main, "njmc"), 1);
        View again(folder(), DbFile::Main, "njmc");
        QCOMPARE(again.field("njmc"), QString("文件"));
        // Once the other program lets go, the same write goes through.
        if (write == "remove") {
            QVERIFY2(again.remove(), qPrintable(again.errorString()));
        } else {
            again.setField("njmc", "改过");
            QVERIFY2(again.update(), qPrintable(again.errorString()));
        }
    }
};

QTEST_GUILESS_MAIN(TestSecondFile)
#include "test_secondfile.moc"
