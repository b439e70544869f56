#include "platform/testing/testplatform.h"
#include "records/database.h"
#include "records/view.h"
#include <QSqlQuery>
#include <QTest>

using namespace mq;

// The layout tables of the general-purpose waybills: one row of "0" in the main
// file, created where an older file lacks them, never required of a backup.
class TestTytolmgTables : public QObject {
    Q_OBJECT

    // Drops the layout tables from the main file, as an older file is.
    static bool dropLayoutTables(const QString &folder)
    {
        bool ok = false;
        {
            QSqlQuery q(Database::connection(folder, DbFile::Main));
            ok = q.exec("DROP TABLE tytolmb") && q.exec("DROP TABLE tytolmbgj");
        }
        Database::closeAll();
        return ok;
    }

private slots:
    void oneRowOfZeros_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("fields");
        QTest::newRow("tytolmb") << "tytolmb" << 32;
        QTest::newRow("tytolmbgj") << "tytolmbgj" << 36;
    }
    void oneRowOfZeros()
    {
        QFETCH(QString, table);
        QFETCH(int, fields);
        TestPlatform p;
        View v(p.programFolder(), DbFile::Main, table);
        QCOMPARE(v.recordCount(), 1);
        QCOMPARE(v.columns().size(), fields);
        for (const QString &c : v.columns())
            QCOMPARE(v.field(c), QString("0"));
        QVERIFY(!Database::tables().isEmpty());
        Database::closeAll();
    }

    void mainFileOnly()
    {
        TestPlatform p;
        const QStringList tables = Database::connection(p.programFolder(), DbFile::Second).tables();
        QVERIFY(tables.contains("khb"));
        QVERIFY(!tables.contains("tytolmb"));
        QVERIFY(!tables.contains("tytolmbgj"));
        Database::closeAll();
    }

    // An older file without them is still a program database, and gets them when opened.
    void olderFileRestoresAndGetsThem()
    {
        TestPlatform p;
        { View v(p.programFolder(), DbFile::Main, "khb"); }
        QVERIFY(dropLayoutTables(p.programFolder()));
        QString reason;
        QVERIFY2(Database::isProgramDatabase(Database::path(p.programFolder(), DbFile::Main), &reason),
                 qPrintable(reason));
        View v(p.programFolder(), DbFile::Main, "tytolmbgj");
        QCOMPARE(v.recordCount(), 1);
        QCOMPARE(v.field("sjrgjl"), QString("0"));
        Database::closeAll();
    }
};

QTEST_MAIN(TestTytolmgTables)
#include "test_tytolmg_tables.moc"
