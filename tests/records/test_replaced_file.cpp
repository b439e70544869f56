#include "records/databasefiles.h"
#include "records/recordsfixture.h"
#include "records/replacementlock.h"
#include "records/sqlerrortext.h"
#include "records/writetransaction.h"

#include <QElapsedTimer>
#include <cstdio>
#include <unistd.h>

using namespace mq;
using namespace mq::test;

namespace {

// The company names of the customer table of a database file, read past the
// program's connections.
QStringList companiesIn(const QString &path)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reader");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            q.exec("SELECT gsmc FROM khb ORDER BY rowid");
            while (q.next())
                names << q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("reader");
    return names;
}

} // namespace

// The main file replaced by a rename (a restore) while a connection and the
// views of a running program hold the file they opened: nothing more is
// written into the replaced file, reads and new rows go to the new one, and the
// rows read from the old file are not written by their identities into the new.
class TestReplacedFile : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<ProgramFolder> backup;
    QString path;
    QString oldFile; // a second name of the replaced file, to read it afterwards

    // The running program's file holds "原来的客户"; the backup "恢复的客户".
    void makeFiles()
    {
        folder = std::make_unique<ProgramFolder>();
        backup = std::make_unique<ProgramFolder>();
        path = Database::path(folder->path(), DbFile::Main);
        oldFile = folder->filePath("old.mdb");
        QVERIFY(execMain(folder->path(), "UPDATE khb SET gsmc = '原来的客户'"));
        QVERIFY(execMain(backup->path(), "UPDATE khb SET gsmc = '恢复的客户'"));
        Database::closeAll();
        QVERIFY(Database::connection(folder->path(), DbFile::Main).isOpen());
    }
    void restore()
    {
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(oldFile).constData()), 0);
        const QString backupFile = Database::path(backup->path(), DbFile::Main);
        QCOMPARE(std::rename(QFile::encodeName(backupFile).constData(), QFile::encodeName(path).constData()), 0);
    }

private slots:
    void cleanup()
    {
        Database::closeAll();
        folder.reset();
        backup.reset();
    }

    void aTransactionOnTheReplacedFileIsRefused()
    {
        makeFiles();
        {
            QSqlDatabase opened = Database::connection(folder->path(), DbFile::Main);
            QVERIFY(!Database::isReplaced(opened));
            restore();
            QVERIFY(Database::isReplaced(opened));
            WriteTransaction t(opened);
            QVERIFY(!t.begin());
            QCOMPARE(SqlErrorText::cause(t.error()), SqlErrorText::Cause::Replaced);
            QCOMPARE(SqlErrorText::of(t.error(), path),
                     QStringLiteral("数据库文件 %1 已被替换（做过数据恢复），这次修改没有写入；请刷新或重新打开窗口后再试。")
                         .arg(QDir::toNativeSeparators(path)));
            // A statement written past WriteTransaction is refused by SQLite
            // itself, and told with the same reason, not as a read-only file.
            QSqlQuery straight(opened);
            QVERIFY(!straight.exec("INSERT INTO khb (gsmc) VALUES ('旧文件中的客户')"));
            QCOMPARE(SqlErrorText::of(straight.lastError(), path), SqlErrorText::replaced(path));
        }
        // The next use opens the file now in its place.
        QSqlDatabase now = Database::connection(folder->path(), DbFile::Main);
        QVERIFY(!Database::isReplaced(now));
        QVERIFY(execMain(folder->path(), "INSERT INTO khb (gsmc) VALUES ('新客户')"));
        QCOMPARE(companiesIn(path), (QStringList{"恢复的客户", "新客户"}));
        QCOMPARE(companiesIn(oldFile), QStringList{"原来的客户"});
    }

    void viewsReadAndAddToTheNewFile()
    {
        makeFiles();
        View stale(folder->path(), DbFile::Main, "khb");
        View adding(folder->path(), DbFile::Main, "khb");
        QCOMPARE(columnValues(stale, "gsmc"), QStringList{"原来的客户"});
        restore();

        // A row read from the replaced file is neither changed nor deleted by its
        // identity in the new one.
        stale.setField("gsmc", "改过的客户");
        QVERIFY(!stale.update());
        const QString replaced = SqlErrorText::replaced(path);
        QCOMPARE(stale.errorString(), replaced);
        QVERIFY(!stale.remove());
        QCOMPARE(stale.errorString(), replaced);

        // A new row goes into the new file.
        adding.addNew();
        adding.setField("gsmc", "新客户");
        QVERIFY2(adding.update(), qPrintable(adding.errorString()));

        // Read again, the rows are the new file's, and they can be changed.
        QVERIFY(stale.refresh());
        QCOMPARE(columnValues(stale, "gsmc"), (QStringList{"恢复的客户", "新客户"}));
        stale.moveFirst();
        stale.setField("gsmc", "改过的客户");
        QVERIFY2(stale.update(), qPrintable(stale.errorString()));

        Database::closeAll();
        QCOMPARE(companiesIn(path), (QStringList{"改过的客户", "新客户"}));
        QCOMPARE(companiesIn(oldFile), QStringList{"原来的客户"});
    }

    // A list read before the restore: its row numbers name other rows in the new
    // file (here the same number, another customer). Neither they nor what was
    // kept of the old rows are shown as the list's rows; it is told, until the
    // list is read again.
    void aListReadBeforeReadsNoRowOfTheNewFile()
    {
        makeFiles();
        View stale(folder->path(), DbFile::Main, "khb");
        View shown(folder->path(), DbFile::Main, "khb");
        QCOMPARE(columnValues(stale, "gsmc"), QStringList{"原来的客户"});
        QCOMPARE(columnValues(shown, "gsmc"), QStringList{"原来的客户"});
        restore();

        const QString told = SqlErrorText::replacedRows(path);
        QCOMPARE(stale.rowField(0, stale.columnIndex("gsmc")), QString());
        QCOMPARE(stale.field("gsmc"), QString());
        QCOMPARE(stale.rowFailure(0), told);
        QCOMPARE(stale.takeReadFailure(), told);
        QCOMPARE(stale.takeReadFailure(), QString());

        // Read again, the list holds the new file's rows, and what it showed
        // before the re-query is no news any more.
        QCOMPARE(shown.rowField(0, shown.columnIndex("gsmc")), QString());
        QVERIFY(shown.refresh());
        QCOMPARE(shown.takeReadFailure(), QString());
        QCOMPARE(columnValues(shown, "gsmc"), QStringList{"恢复的客户"});
        QCOMPARE(shown.rowFailure(0), QString());
    }

    void theReplacementLockWaitsForOtherWriters_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::newRow("immediate") << "BEGIN IMMEDIATE";
        QTest::newRow("exclusive") << "BEGIN EXCLUSIVE";
    }
    void theReplacementLockWaitsForOtherWriters()
    {
        QFETCH(QString, begin);
        makeFiles();
        Database::closeAll();
        {
            Holder other(path, begin);
            QVERIFY(other.held());
            ReplacementLock lock(path);
            QString why;
            QElapsedTimer clock;
            clock.start();
            QVERIFY(!lock.take(&why));
            QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(why, SqlErrorText::busy(path));
        }
        ReplacementLock lock(path);
        QString why;
        QVERIFY2(lock.take(&why), qPrintable(why));
        // Held, it keeps every other writer (and reader) out.
        Holder writer(path, "BEGIN IMMEDIATE");
        QVERIFY(!writer.held());
    }

    void aMissingFileNeedsNoLock()
    {
        ProgramFolder empty;
        ReplacementLock lock(empty.filePath("vesksjk.mdb"));
        QString why;
        QVERIFY(lock.take(&why));
        QVERIFY(!QFile::exists(empty.filePath("vesksjk.mdb")));
    }
};

QTEST_MAIN(TestReplacedFile)
#include "test_replaced_file.moc"
