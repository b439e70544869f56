#include "app/ordinaryuser.h"
#include "app/sjbf.h"
#include "records/database.h"
#include "support/windowtest.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace mq;
using namespace mq::test;

// "数据备份" to a place that refuses the write names the real reason, and calls it
// a full disk only when the disk is full; the place is left as it was.
class TestBackupRefused : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;

private slots:
    void init()
    {
        p = std::make_unique<TestPlatform>();
        QString err;
        QVERIFY2(Database::connection(p->programFolder(), DbFile::Main, &err).isOpen(), qPrintable(err));
    }
    void cleanup()
    {
        Database::closeAll();
        p.reset();
    }

    void refusalNamesItsReason_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("reason"); // a pattern
        QTest::newRow("read-only folder") << "readonly" << "不允许写入";
        QTest::newRow("read-only file") << "readonlyfile" << "只读";
        QTest::newRow("a folder in the file's place") << "folder" << "已有同名的文件夹";
        QTest::newRow("a file in the folder's place") << "fileasfolder" << "不是文件夹";
        QTest::newRow("name too long") << "longname" << "太长";
        QTest::newRow("system folder") << "proc" << "虚拟文件夹|不允许写入";
    }
    void refusalNamesItsReason()
    {
        QFETCH(QString, place);
        QFETCH(QString, reason);
        const bool needsModeBits = place.startsWith("readonly");
        if (needsModeBits)
            MQ_RUN_AS_ORDINARY_USER();

        const QDir folder(p->programFolder());
        WriteProtection protect;
        QString target;
        QByteArray before;
        if (place == "readonly") {
            QVERIFY(folder.mkdir("locked"));
            target = folder.filePath("locked/b.mdb");
            QVERIFY(protect.add(folder.filePath("locked")));
        } else if (place == "readonlyfile") {
            target = folder.filePath("old.mdb");
            before = "an older backup";
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
            f.close();
            QVERIFY(protect.add(target));
        } else if (place == "folder") {
            QVERIFY(folder.mkdir("b.mdb"));
            target = folder.filePath("b.mdb");
        } else if (place == "fileasfolder") {
            QFile f(folder.filePath("plain"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            target = folder.filePath("plain/b.mdb");
        } else if (place == "longname") {
            target = folder.filePath(QString(300, QLatin1Char('b')) + ".mdb");
        } else {
            target = "/proc/b.mdb";
        }

        sjbf w(*p);
        p->scripted().fileAnswers = {target};
        click(w, "Command2");
        click(w, "Command3");
        const QString shown = p->scripted().last()->message.text;
        QVERIFY2(shown.startsWith("数据备份失败"), qPrintable(shown));
        QVERIFY2(shown.contains(QRegularExpression(reason)), qPrintable(shown));
        QVERIFY2(!shown.contains("磁盘空间不足") && !shown.contains("磁盘已满"), qPrintable(shown));

        // Nothing was left where the write was refused.
        if (place == "readonlyfile") {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        } else if (place != "folder") {
            QVERIFY(!QFileInfo::exists(target));
        }
        if (place == "readonly")
            QCOMPARE(QDir(folder.filePath("locked")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
};

QTEST_MAIN(TestBackupRefused)
#include "test_backup_refused.moc"
