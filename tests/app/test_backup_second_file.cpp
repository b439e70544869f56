#include "app/sjbf.h"
#include "records/database.h"
#include "records/databasefiles.h"
#include "records/view.h"
#include "support/windowtest.h"

using namespace mq;
using namespace mq::test;

// A backup of the main database saved as tolmsjk.mdb in the program folder fills
// the second database: the program's connections are closed before the copy, so
// whatever reads the second file afterwards reads the backup, without a restart.
class TestBackupSecondFile : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;

    int secondCustomers()
    {
        View v(p->programFolder(), DbFile::Second, "khb");
        return v.recordCount();
    }

    void backUpTo(const QString &path)
    {
        sjbf w(*p);
        p->scripted().fileAnswers = {path};
        click(w, "Command2");
        click(w, "Command3");
        QCOMPARE(p->scripted().last()->message.text, QString("数据备份完成!!"));
    }

private slots:
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        Database::closeAll();
        p.reset();
    }

    void backupSavedAsSecondFileIsReadAtOnce()
    {
        QCOMPARE(secondCustomers(), 1); // a fresh second file, its connection open
        Database::closeAll();
        addCustomers(p->programFolder(), DbFile::Main, 44);
        QCOMPARE(secondCustomers(), 1);

        backUpTo(p->filePath("tolmsjk.mdb"));
        QCOMPARE(fileBytes(p->filePath("tolmsjk.mdb")), fileBytes(p->filePath("vesksjk.mdb")));
        QCOMPARE(secondCustomers(), 45);
    }

    // The main file keeps working after the backup closed its connection.
    void mainFileWritableAfterBackup()
    {
        View held(p->programFolder(), DbFile::Main, "khb");
        backUpTo(p->filePath("copy.mdb"));
        held.addNew();
        held.setField("gsmc", "备份之后");
        QVERIFY2(held.update(), qPrintable(held.errorString()));
        QVERIFY(held.refresh());
        QCOMPARE(held.recordCount(), 2);
    }
};

QTEST_MAIN(TestBackupSecondFile)
#include "test_backup_second_file.moc"
