#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include "records/fileupgrade.h"
#include "records/recordsfixture.h"

using namespace mq;
using namespace mq::test;

namespace {

// A step that appends `name` to the item names, as a step's own work in the file.
FileUpgrade::Step addItemName(const QString &name)
{
    return [name](QSqlDatabase &db, QString *) {
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("INSERT INTO njmc (njmc) VALUES (?)")))
            return false;
        q.addBindValue(name);
        return q.exec();
    };
}

// A step that fails after writing.
FileUpgrade::Step failingStep()
{
    return [](QSqlDatabase &db, QString *error) {
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO njmc (njmc) VALUES ('written before failing')"));
        *error = QStringLiteral("step failed");
        return false;
    };
}

} // namespace

// The steps that bring a main file of an earlier version up to date: each once per
// file, all or none, never on a file of a later version or on the second file.
class TestFileUpgrade : public QObject {
    Q_OBJECT
    std::optional<ProgramFolder> dir_;
    QString folder() const { return dir_->path(); }

    // The item names of the main file, in order, read on a fresh connection.
    QStringList itemNames()
    {
        Database::closeAll();
        View v(folder(), DbFile::Main, QStringLiteral("njmc"));
        return columnValues(v, QStringLiteral("njmc"));
    }

    int mainVersion()
    {
        return FileUpgrade::fileVersion(Database::connection(folder(), DbFile::Main));
    }

    // A main file made before any step was known (version 0).
    void makeOldFile()
    {
        FileUpgrade::clear();
        QVERIFY(Database::connection(folder(), DbFile::Main).isOpen());
        QCOMPARE(mainVersion(), 0);
        Database::closeAll();
    }

private slots:
    void init() { QVERIFY(dir_.emplace().isValid()); }
    void cleanup()
    {
        dir_.reset();
        FileUpgrade::clear();
    }

    void stepsRunOnceEachInOrder()
    {
        makeOldFile();
        FileUpgrade::add(1, addItemName("one"));
        FileUpgrade::add(2, addItemName("two"));
        QCOMPARE(itemNames(), QStringList({"文件", "one", "two"}));
        QCOMPARE(mainVersion(), 2);
        // Opened again: nothing more.
        QCOMPARE(itemNames(), QStringList({"文件", "one", "two"}));
        // A program with one step more runs only that one.
        FileUpgrade::add(3, addItemName("three"));
        QCOMPARE(itemNames(), QStringList({"文件", "one", "two", "three"}));
        QCOMPARE(mainVersion(), 3);
    }

    void aNewFileRunsTheSteps()
    {
        FileUpgrade::add(1, addItemName("one"));
        QCOMPARE(itemNames(), QStringList({"文件", "one"}));
        QCOMPARE(mainVersion(), 1);
    }

    void aFailedStepLeavesTheFileAsItWas()
    {
        makeOldFile();
        FileUpgrade::add(1, addItemName("one"));
        FileUpgrade::add(2, failingStep());
        // The file opens and is used as it stands.
        QString error;
        QVERIFY2(Database::connection(folder(), DbFile::Main, &error).isOpen(), qPrintable(error));
        QCOMPARE(itemNames(), QStringList({"文件"}));
        QCOMPARE(mainVersion(), 0);
        // Tried again at the next opening, by a program whose step works.
        Database::closeAll();
        FileUpgrade::add(2, addItemName("two"));
        QCOMPARE(itemNames(), QStringList({"文件", "one", "two"}));
        QCOMPARE(mainVersion(), 2);
    }

    void aFileOfALaterVersionIsLeftAlone()
    {
        makeOldFile();
        QVERIFY(execMain(folder(), QStringLiteral("PRAGMA user_version = 7")));
        Database::closeAll();
        FileUpgrade::add(1, addItemName("one"));
        QCOMPARE(itemNames(), QStringList({"文件"}));
        QCOMPARE(mainVersion(), 7);
    }

    void theSecondFileIsNeverWritten()
    {
        FileUpgrade::add(1, addItemName("one"));
        QSqlDatabase second = Database::connection(folder(), DbFile::Second);
        QVERIFY(second.isOpen());
        QCOMPARE(FileUpgrade::fileVersion(second), 0);
        QCOMPARE(fileRowCount(folder(), DbFile::Second, QStringLiteral("njmc")), 1);
    }
};

QTEST_GUILESS_MAIN(TestFileUpgrade)
#include "test_fileupgrade.moc"
