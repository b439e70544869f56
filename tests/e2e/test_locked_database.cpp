#include "records/database.h"
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace mq;
using namespace mq::test;

namespace {

const QString kOther = QStringLiteral("other-program");

// Another program holding the main database in a transaction of the given kind
// until release().
bool hold(const QString &path, const QString &begin)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kOther);
    db.setDatabaseName(path);
    return db.open() && QSqlQuery(db).exec(begin);
}

void release()
{
    {
        QSqlDatabase db = QSqlDatabase::database(kOther, false);
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(kOther);
}

bool seedGeneralRecords(TestPlatform &p)
{
    return seedGeneral(p.programFolder());
}

} // namespace

// The layout editor of the general-purpose waybills saving while another program
// holds the database: waited on at most a second, told in Chinese naming the
// file, the row unchanged and the editor left open for a retry.
class TestLockedDatabase : public WindowTest {
    Q_OBJECT

public:
    TestLockedDatabase() : WindowTest(seedGeneralRecords) {}

private slots:
    void layoutSaveOnAHeldDatabase_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("begin");
        for (const char *form : {"tytolmgn", "tytolmgj"})
            for (const char *begin : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE"})
                QTest::addRow("%s, %s", form, begin) << form << begin;
    }
    void layoutSaveOnAHeldDatabase()
    {
        QFETCH(QString, form);
        QFETCH(QString, begin);
        const QString table = layoutTableOf(form);
        QVERIFY(setLayout(folder(), table, {{"fjrxml", "114"}}));
        open(form);
        const TableLayoutSpec &spec = tableSpec(*w);
        const QString box = form == QLatin1String("tytolmgn") ? QStringLiteral("Text63") : QStringLiteral("Text31");
        QCOMPARE(text(box), QString("2"));
        click(*w, spec.modifyButton);
        type(*w, box, "5");

        const QString path = Database::path(folder(), DbFile::Main);
        QVERIFY(hold(path, begin));
        QElapsedTimer clock;
        clock.start();
        click(*w, spec.saveButton);
        const qint64 waited = clock.elapsed();
        release();

        QVERIFY2(waited < 1500, qPrintable(QString::number(waited)));
        const ShownMessage *m = p->scripted().last();
        QVERIFY(m);
        QCOMPARE(m->message.text, QStringLiteral("打印位置未能保存到数据库：数据库文件 %1 正被其他程序使用，请稍后再试。")
                                      .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(layoutValue(folder(), table, "fjrxml"), QString("114"));
        QCOMPARE(w->text("Text32"), QString("114")); // what prints is what is stored
        QVERIFY(!locked(*w, box));                    // still open for a retry
        QCOMPARE(text(box), QString("5"));

        // Once the other program let go, the same save goes through.
        click(*w, spec.saveButton);
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(layoutValue(folder(), table, "fjrxml"), QString("285"));
        QVERIFY(locked(*w, box));
    }
};

QTEST_MAIN(TestLockedDatabase)
#include "test_locked_database.moc"
