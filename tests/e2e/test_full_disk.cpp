#include "records/database.h"
#include "support/smalldisk.h"
#include "support/windows/windowfixture.h"
#include <QDir>
#include <QFile>

using namespace mq;
using namespace mq::test;

// Saving settings while the program folder's disk is full: the user is told why,
// the file keeps every byte it had, and the window goes on with what the file holds.
class TestFullDisk : public WindowTest {
    Q_OBJECT

    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void saveOnAFullDisk_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("unlockButton");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("saveButton");
        QTest::addColumn<QByteArray>("before");
        // 57 twips: 1 mm in the editor.
        QTest::newRow("申通快递") << "stkd" << "stkd.ini" << "Command12" << "Text40" << "Command13"
                              << QByteArray("[MyApp]\r\ntext58=57\r\n; kept\r\n");
        QTest::newRow("信封打印") << "fivetolm" << "mqnsoft.ini" << "Command10" << "Text48" << "Command11"
                              << QByteArray("[MyApp]\ntext33=57\n");
    }
    void saveOnAFullDisk()
    {
        QFETCH(QString, form);
        QFETCH(QString, file);
        QFETCH(QString, unlockButton);
        QFETCH(QString, editor);
        QFETCH(QString, saveButton);
        QFETCH(QByteArray, before);

        SmallDisk disk(8 << 20);
        QVERIFY(disk.isValid());
        if (!disk.isMounted())
            QSKIP("a full disk needs a tmpfs of the test's own (run as root)");
        // The program folder on the small disk.
        Database::closeAll();
        p = std::make_unique<TestPlatform>(disk.path());
        QVERIFY(seedWaybillRecords(*p));
        const QString path = programFile(*p, file);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(before), before.size());
        }
        open(form);
        QCOMPARE(text(editor), QString("1"));
        p->scripted().shown.clear();

        disk.fillLeaving(0);
        click(*w, unlockButton);
        type(*w, editor, "5");
        click(*w, saveButton);

        QCOMPARE(p->scripted().shown.size(), 1);
        const QString said = p->scripted().shown.first().message.text;
        QVERIFY2(said.contains(file) && said.contains("磁盘空间不足"), qPrintable(said));
        QCOMPARE(contents(path), before);
        const QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(left.filter(QStringLiteral("写入中")).isEmpty(), qPrintable(left.join(' ')));

        // Opened again, the window shows what the file still holds.
        p->scripted().shown.clear();
        reopen();
        QCOMPARE(text(editor), QString("1"));
        w.reset();
        Database::closeAll();
        p.reset(); // before the disk goes
    }
};

QTEST_MAIN(TestFullDisk)
#include "test_full_disk.moc"
