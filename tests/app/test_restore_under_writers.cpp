#include "app/sjhf.h"
#include "records/database.h"
#include "records/databasefiles.h"
#include "records/fileidentity.h"
#include "records/sqlerrortext.h"
#include "records/view.h"
#include "app/secondcopy.h"
#include "support/windowtest.h"
#include <QDir>
#include <QFile>
#include <QProgressBar>

using namespace mq;
using namespace mq::test;

// "数据恢复" while another program writes the database, and while another copy
// of the program has it open: nothing either of them writes is lost in the
// replaced file, and the other copy goes on with the restored one.
class TestRestoreUnderWriters : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    QString mainDb;
    QString backup;

    void addCustomer(const QString &name)
    {
        View v(p->programFolder(), DbFile::Main, "khb");
        v.addNew();
        v.setField("gsmc", name);
        QVERIFY2(v.update(), qPrintable(v.errorString()));
    }
    QStringList customers()
    {
        View v(p->programFolder(), DbFile::Main, "khb");
        QStringList out;
        for (int r = 0; r < v.recordCount(); ++r)
            out << v.rowField(r, v.columnIndex("gsmc"));
        return out;
    }
    void restore()
    {
        sjhf w(*p);
        p->scripted().fileAnswers = {backup};
        click(w, "Command1");
        click(w, "Command3");
    }

private slots:
    void init()
    {
        p = std::make_unique<TestPlatform>();
        mainDb = p->filePath("vesksjk.mdb");
        backup = p->filePath("backup.mdb");
        addCustomer("备份中的客户");
        Database::closeAll();
        QVERIFY(QFile::copy(mainDb, backup));
        addCustomer("备份之后的客户");
        Database::closeAll();
    }
    void cleanup()
    {
        Database::closeAll();
        p.reset();
    }

    void refusedWhileAnotherProgramWrites_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::newRow("immediate") << "BEGIN IMMEDIATE";
        QTest::newRow("exclusive") << "BEGIN EXCLUSIVE";
    }
    void refusedWhileAnotherProgramWrites()
    {
        QFETCH(QString, begin);
        SecondCopy other(p->programFolder());
        QVERIFY2(other.ready().startsWith("ready "), qPrintable(other.ready()));
        QCOMPARE(other.ask("hold " + begin), QString("ok"));
        const QByteArray before = fileBytes(mainDb);
        const FileIdentity file = FileIdentity::of(mainDb);

        restore();
        const ShownMessage *told = p->scripted().last();
        QVERIFY(told);
        QCOMPARE(told->message.text, "数据恢复失败，数据库未改变：" + SqlErrorText::busy(mainDb));
        QCOMPARE(told->message.icon, MsgIcon::Exclamation);
        QVERIFY(FileIdentity::of(mainDb) == file);
        QCOMPARE(fileBytes(mainDb), before);

        // The other program's work lands in the database the program goes on with.
        QCOMPARE(other.ask("commit"), QString("ok"));
        QCOMPARE(customers().mid(1), (QStringList{"备份中的客户", "备份之后的客户", "另一程序的客户"}));

        // Once it is done, the restore goes through.
        restore();
        QCOMPARE(p->scripted().last()->message.text, QString("数据恢复完成!!"));
        QCOMPARE(fileBytes(mainDb), fileBytes(backup));
    }

    void anotherCopyGoesOnWithTheRestoredFile()
    {
        SecondCopy other(p->programFolder());
        QVERIFY2(other.ready().endsWith("|备份中的客户|备份之后的客户"), qPrintable(other.ready()));

        restore();
        QCOMPARE(p->scripted().last()->message.text, QString("数据恢复完成!!"));
        const QStringList restored = customers();
        QCOMPARE(restored.mid(1), QStringList{"备份中的客户"});

        // The rows it listed before are no rows of the restored file: a change of
        // one is refused, naming the restore as the reason.
        QCOMPARE(other.ask("edit 改过的客户"), "error " + SqlErrorText::replaced(mainDb));
        // Listed again, it shows the restored customers, and what it saves lands
        // in the restored file.
        QCOMPARE(other.ask("names"), "ok " + restored.join(u'|'));
        QCOMPARE(other.ask("edit 改过的客户"), QString("ok"));
        QCOMPARE(other.ask("add 恢复之后的客户"), QString("ok"));
        QCOMPARE(customers(), (QStringList{"改过的客户", "备份中的客户", "恢复之后的客户"}));
    }

    // The restore holds the database's lock until the backup stands in its place:
    // another copy writing while the bytes are copied waits for it and is refused,
    // never told saved into the file that goes. Its next write lands in the new one.
    void aWriteDuringTheCopyWaitsForTheRestore()
    {
        SecondCopy other(p->programFolder());
        QVERIFY2(other.ready().startsWith("ready "), qPrintable(other.ready()));
        sjhf w(*p);
        p->scripted().fileAnswers = {backup};
        click(w, "Command1");
        QString during;
        connect(w.findChild<QProgressBar *>("ProgressBar1"), &QProgressBar::valueChanged, this, [&](int value) {
            if (value > 0 && during.isEmpty())
                during = other.ask("add 恢复时写入的客户");
        });
        click(w, "Command3");
        QCOMPARE(p->scripted().last()->message.text, QString("数据恢复完成!!"));
        QCOMPARE(during, "error " + SqlErrorText::busy(mainDb));
        QCOMPARE(customers().mid(1), QStringList{"备份中的客户"});
        QCOMPARE(other.ask("add 恢复之后的客户"), QString("ok"));
        QCOMPARE(customers().mid(1), (QStringList{"备份中的客户", "恢复之后的客户"}));
    }

    // The other copy shows the restored rows: a window it opens lists them, and a
    // list it showed before the restore is not read on as if its rows were the
    // restored file's (the same row numbers name other customers there): it is told.
    void anotherCopyShowsTheRestoredRows()
    {
        SecondCopy other(p->programFolder());
        QCOMPARE(other.ask("shown"), QString("ok 甲|备份中的客户|备份之后的客户").replace("甲", customers().value(0)));
        restore();
        QCOMPARE(p->scripted().last()->message.text, QString("数据恢复完成!!"));
        const QStringList restored = customers();
        QCOMPARE(other.ask("fresh"), "ok " + restored.join(u'|'));
        QCOMPARE(other.ask("shown"), "error " + SqlErrorText::replacedRows(mainDb));
        QCOMPARE(other.ask("names"), "ok " + restored.join(u'|'));
        QCOMPARE(other.ask("shown"), "ok " + restored.join(u'|'));
    }
};

QTEST_MAIN(TestRestoreUnderWriters)
#include "test_restore_under_writers.moc"
