#include "app/secondcopy.h"
#include "app/sjbf.h"
#include "records/database.h"
#include "records/databasecheck.h"
#include "records/databasefiles.h"
#include "support/windowtest.h"
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QThread>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace mq;
using namespace mq::test;

// "数据备份" while another copy of the program commits into the database: a backup
// told done is one committed state of the database, whole; one that is not whole
// is told as failed and leaves the chosen file as it was.
class TestBackupUnderWriters : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    QString mainDb;

    QString backUp(const QString &target)
    {
        sjbf w(*p);
        p->scripted().fileAnswers = {target};
        click(w, "Command2");
        click(w, "Command3");
        const ShownMessage *told = p->scripted().last();
        return told ? told->message.text : QString();
    }

    // The customers' remarks the file holds, each once; "(not whole)" when the
    // file is not a whole database.
    static QStringList remarks(const QString &path)
    {
        if (!DatabaseCheck::damage(path).isEmpty())
            return {"(not whole)"};
        QStringList found;
        DatabaseCheck::inspect(path, [&found](QSqlDatabase &db) {
            QSqlQuery q(db);
            q.exec("SELECT DISTINCT bzh FROM khb");
            while (q.next())
                found << q.value(0).toString();
        });
        return found;
    }

private slots:
    void init()
    {
        p = std::make_unique<TestPlatform>();
        mainDb = p->filePath("vesksjk.mdb");
        // Large enough that a copy takes many reads, and each commit of the other
        // copy rewrites pages all over it.
        addCustomers(p->programFolder(), DbFile::Main, 3000);
        QSqlQuery(Database::connection(p->programFolder(), DbFile::Main)).exec("UPDATE khb SET bzh = 'before'");
        Database::closeAll();
    }
    void cleanup()
    {
        Database::closeAll();
        p.reset();
    }

    void backupsTakenWhileAnotherCopyCommitsAreWhole()
    {
        SecondCopy other(p->programFolder());
        QVERIFY2(other.ready().startsWith("ready "), qPrintable(other.ready()));
        other.send("churn 4000");
        QElapsedTimer clock;
        clock.start();
        QSet<QString> states; // the committed states the backups hold
        for (int n = 0; clock.elapsed() < 3500; ++n) {
            const QString target = p->filePath(QStringLiteral("backup%1.mdb").arg(n));
            const QString told = backUp(target);
            if (told == QStringLiteral("数据备份完成!!")) {
                // One committed state: every customer has the remark of one commit.
                const QStringList held = remarks(target);
                QCOMPARE(held.size(), 1);
                states << held.first();
            } else {
                // A backup that waited too long for the writer is told so, and saves nothing.
                QVERIFY2(told.startsWith("数据备份失败：") && told.contains("正被其他程序使用"), qPrintable(told));
                QVERIFY(!QFile::exists(target));
            }
            // The writer gets its turns between the backups, so that they start
            // at every moment of its commits.
            QThread::msleep(10 + 7 * (n % 10));
        }
        const QString churned = other.readLine();
        QVERIFY2(churned.startsWith("ok ") && churned.mid(3).toInt() > 1, qPrintable(churned));
        // The other copy committed between the backups, not only before or after them.
        QVERIFY2(states.size() > 1, qPrintable(QStringList(states.values()).join(u',')));
        QCOMPARE(remarks(mainDb).size(), 1);
    }

    // A database that is not whole gives no backup told done, and the file chosen
    // keeps what it held.
    void aCopyThatIsNotWholeIsToldAndNotSaved()
    {
        const QString target = p->filePath("backup.mdb");
        writeFileBytes(target, "older backup");
        QVERIFY(zeroMiddleLeafPage(mainDb) > 0);
        const QString told = backUp(target);
        QVERIFY2(told.startsWith("数据备份失败：") && told.contains("完整性检查未通过"), qPrintable(told));
        QCOMPARE(fileBytes(target), QByteArray("older backup"));
        QCOMPARE(QDir(p->programFolder()).entryList({"*写入中*"}, QDir::AllEntries | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(TestBackupUnderWriters)
#include "test_backup_under_writers.moc"
