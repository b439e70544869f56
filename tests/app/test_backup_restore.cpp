#include "records/database.h"
#include "records/view.h"
#include "app/sjbf.h"
#include "app/sjhf.h"
#include "records/databasefiles.h"
#include "support/windowtest.h"
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace mq;
using namespace mq::test;

class TestBackupRestore : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    QString mainDb;

    // Adds a customer so that the file differs from a fresh one.
    void addCustomer(const QString &name)
    {
        View v(p->programFolder(), DbFile::Main, "khb");
        v.queryAll();
        v.addNew();
        v.setField("gsmc", name);
        QVERIFY(v.update());
    }
    QStringList customers()
    {
        View v(p->programFolder(), DbFile::Main, "khb");
        v.queryAll();
        QStringList out;
        for (int r = 0; r < v.recordCount(); ++r)
            out << v.rowField(r, 0);
        return out;
    }
    void runCopy(FormWindow &w, const QString &chosen)
    {
        p->scripted().fileAnswers = {chosen};
        click(w, w.objectName() == "sjbf" ? "Command2" : "Command1");
        click(w, "Command3");
    }

private slots:
    void init()
    {
        p = std::make_unique<TestPlatform>();
        mainDb = p->filePath("vesksjk.mdb");
        QString err;
        QVERIFY2(Database::connection(p->programFolder(), DbFile::Main, &err).isOpen(), qPrintable(err));
    }
    void cleanup()
    {
        Database::closeAll();
        p.reset();
    }

    void backupWindowStartsWaiting()
    {
        sjbf w(*p);
        QCOMPARE(w.windowTitle(), QString("数据备份"));
        QVERIFY(!enabled(w, "Command3"));
        QCOMPARE(w.text("Text1"), mainDb);
        QCOMPARE(w.text("Text2"), QString());
        // A dialog closed without a choice still enables the button.
        p->scripted().fileAnswers = {QString()};
        click(w, "Command2");
        QVERIFY(enabled(w, "Command3"));
        QCOMPARE(p->scripted().fileFilters.value(0), QString("文本文件(*.mdb)|*.mdb|Txt文件(*.Txt)|*.txt|ALL File(*.*)|*.*"));
        // ...but copying with no path copies nothing and says so.
        click(w, "Command3");
        QVERIFY(p->scripted().last()->message.text != QString("数据备份完成!!"));
    }

    void backupToNewAndOverLongerFile()
    {
        addCustomer("甲");
        const QString target = p->filePath("backup.mdb");
        writeFileBytes(target, QByteArray(fileBytes(mainDb).size() * 3, 'x'));
        sjbf w(*p);
        runCopy(w, target);
        QCOMPARE(fileBytes(target), fileBytes(mainDb));
        const ShownMessage *m = p->scripted().last();
        QCOMPARE(m->message.text, QString("数据备份完成!!"));
        QCOMPARE(m->message.title, QString("穆桥快递打印"));
        QCOMPARE(m->message.icon, MsgIcon::None);
        QCOMPARE(w.button("Command3")->text(), QString("开始备份"));
        QCOMPARE(w.findChild<QProgressBar *>("ProgressBar1")->value(), 10000);
        // A second copy in a row ends the same way; a name without extension is kept.
        const QString bare = p->filePath("nodot");
        runCopy(w, bare);
        QCOMPARE(fileBytes(bare), fileBytes(mainDb));
        QCOMPARE(p->scripted().last()->message.text, QString("数据备份完成!!"));
    }

    void backupIntoMissingFolderFails()
    {
        sjbf w(*p);
        runCopy(w, p->filePath("no/such/folder/b.mdb"));
        QVERIFY(p->scripted().last()->message.text.startsWith("数据备份失败"));
        QVERIFY(!QFile::exists(p->filePath("no/such/folder/b.mdb")));
    }

    void restoreFromBackup()
    {
        const QString backup = p->filePath("backup.mdb");
        {
            sjbf b(*p);
            runCopy(b, backup);
        }
        addCustomer("备份之后");
        View open(p->programFolder(), DbFile::Main, "khb"); // a view held across the restore
        open.queryAll();
        sjhf w(*p);
        QCOMPARE(w.windowTitle(), QString("数据恢复"));
        runCopy(w, backup);
        QCOMPARE(p->scripted().last()->message.text, QString("数据恢复完成!!"));
        QCOMPARE(fileBytes(mainDb), fileBytes(backup));
        QVERIFY(!customers().contains("备份之后"));
        QVERIFY(open.refresh()); // the program goes on with the restored file
        QCOMPARE(open.recordCount(), 1);
    }

    void restoreRefusesForeignFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text file") << QByteArray("hello, not a database\n");
        QTest::newRow("empty file") << QByteArray();
    }
    void restoreRefusesForeignFiles()
    {
        QFETCH(QByteArray, content);
        addCustomer("保留");
        const QByteArray before = fileBytes(mainDb);
        const QString foreign = p->filePath("foreign.mdb");
        writeFileBytes(foreign, content);
        sjhf w(*p);
        runCopy(w, foreign);
        QVERIFY(p->scripted().last()->message.text.contains("不是本程序的数据文件"));
        QCOMPARE(fileBytes(mainDb), before);
        QVERIFY(customers().contains("保留"));
    }

    void restoreRefusesOtherSqliteDatabase()
    {
        const QString other = p->filePath("other.db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
            db.setDatabaseName(other);
            QVERIFY(db.open());
            QSqlQuery(db).exec("create table t (a text)");
            db.close();
        }
        QSqlDatabase::removeDatabase("other");
        const QByteArray before = fileBytes(mainDb);
        sjhf w(*p);
        runCopy(w, other);
        QVERIFY(p->scripted().last()->message.text.contains("不是本程序的数据文件"));
        QCOMPARE(fileBytes(mainDb), before);
    }

    void restoreOfMissingFile()
    {
        const QByteArray before = fileBytes(mainDb);
        sjhf w(*p);
        runCopy(w, p->filePath("gone.mdb"));
        QVERIFY(p->scripted().last()->message.text.contains("找不到文件"));
        QCOMPARE(fileBytes(mainDb), before);
    }

    // A copy that passes every other check but whose pages are damaged: the
    // restore refuses it and the database keeps every byte.
    void restoreRefusesDamagedCopy_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("length");
        QTest::newRow("8 KiB of data pages") << qint64(6 * 4096) << qint64(8192);
        QTest::newRow("middle of the customer table") << qint64(-40 * 4096) << qint64(8192);
        QTest::newRow("last page") << qint64(-4096) << qint64(4096);
        QTest::newRow("one page header") << qint64(10 * 4096) << qint64(12);
    }
    void restoreRefusesDamagedCopy()
    {
        QFETCH(qint64, offset);
        QFETCH(qint64, length);
        Database::closeAll();
        addCustomers(p->programFolder(), DbFile::Main, 3000);
        const QByteArray before = fileBytes(mainDb);
        const QString damaged = p->filePath("damaged.mdb");
        writeFileBytes(damaged, before);
        scramble(damaged, offset, length);
        QVERIFY(Database::isProgramDatabase(damaged)); // today's checks alone let it through

        View open(p->programFolder(), DbFile::Main, "khb");
        open.queryAll();
        sjhf w(*p);
        runCopy(w, damaged);
        const QString shown = p->scripted().last()->message.text;
        QVERIFY2(shown.contains("已损坏") && shown.contains(damaged) && shown.contains("完整性检查未通过"),
                 qPrintable(shown));
        QCOMPARE(p->scripted().last()->message.title, QString("穆桥快递打印"));
        QCOMPARE(fileBytes(mainDb), before);
        QVERIFY(open.refresh());
        QCOMPARE(open.recordCount(), 3001);
    }

    // A backup of an older or foreign file that lacks columns the program uses is
    // refused as such, naming them; the database in use is not touched.
    void restoreRefusesCopyLackingColumns()
    {
        const QString older = p->filePath("older.mdb");
        writeFileBytes(older, fileBytes(mainDb));
        makeSqliteFile(older, {"ALTER TABLE khb DROP COLUMN dhqh", "ALTER TABLE khb DROP COLUMN dhhqh"});
        Database::closeAll();
        const QByteArray before = fileBytes(mainDb);
        sjhf w(*p);
        runCopy(w, older);
        const QString shown = p->scripted().last()->message.text;
        QCOMPARE(shown, QString("所选文件不是本程序的数据文件，未恢复：%1\n数据表 khb 缺少字段 dhqh、dhhqh").arg(older));
        QCOMPARE(fileBytes(mainDb), before);
    }

    // A failed backup names the system's reason in Chinese, never an unknown error.
    void backupFailureNamesTheReason_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "no/such/folder/b.mdb" << "不存在";
        QTest::newRow("target is a folder") << "afolder" << "已有同名的文件夹";
    }
    void backupFailureNamesTheReason()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QVERIFY(QDir(p->programFolder()).mkdir("afolder"));
        sjbf w(*p);
        runCopy(w, p->filePath(target));
        const QString shown = p->scripted().last()->message.text;
        QVERIFY2(shown.startsWith("数据备份失败") && shown.contains(reason), qPrintable(shown));
        QVERIFY2(!shown.contains("未知错误") && !shown.contains("Unknown"), qPrintable(shown));
    }

    void sourceIsTargetDoesNothing()
    {
        const QByteArray before = fileBytes(mainDb);
        sjhf w(*p);
        runCopy(w, mainDb);
        QCOMPARE(fileBytes(mainDb), before);
        QVERIFY(p->scripted().last()->message.text != QString("数据恢复完成!!"));
        sjbf b(*p);
        runCopy(b, mainDb);
        QCOMPARE(fileBytes(mainDb), before);
    }
};

QTEST_MAIN(TestBackupRestore)
#include "test_backup_restore.moc"
