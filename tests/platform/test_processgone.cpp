#include "platform/processgone.h"
#include "platform/samefile.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include "support/numberedprocess.h"

using namespace mq;

namespace {

// A process id no process can have now: above the system's largest.
qint64 beyondPidMax()
{
    QFile f(QStringLiteral("/proc/sys/kernel/pid_max"));
    const qint64 max = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
    return max > 0 ? max + 1 : (qint64(1) << 30);
}

struct timespec secondsAgo(qint64 seconds)
{
    struct timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    t.tv_sec -= seconds;
    return t;
}

struct stat lookAt(const QString &path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

} // namespace

class TestProcessGone : public QObject {
    Q_OBJECT

private slots:
    // The id in a name is read whole or not at all: a number that would wrap round
    // to another process's id (beyond pid_t, or beyond 64 bits) is no id.
    void pidOf_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<qint64>("pid");
        QTest::newRow("small") << "1" << qint64(1);
        QTest::newRow("ordinary") << "4711" << qint64(4711);
        QTest::newRow("largest pid_t") << "2147483647" << qint64(2147483647);
        QTest::newRow("beyond pid_t") << "2147483648" << qint64(0);
        QTest::newRow("wraps round to 1") << "4294967297" << qint64(0);
        QTest::newRow("beyond 64 bits") << "18446744073709551617" << qint64(0);
        QTest::newRow("twenty digits") << "99999999999999999999" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("leading zero") << "0815" << qint64(0);
        QTest::newRow("negative") << "-5" << qint64(0);
        QTest::newRow("plus") << "+5" << qint64(0);
        QTest::newRow("not digits") << "12a" << qint64(0);
        QTest::newRow("full-width digits") << "１２" << qint64(0);
        QTest::newRow("blank") << " 12" << qint64(0);
    }
    void pidOf()
    {
        QFETCH(QString, digits);
        QFETCH(qint64, pid);
        QCOMPARE(ProcessGone::pidOf(digits), pid);
    }

    // Gone only when the system says no such process runs; an id that is none is
    // never asked (kill(-1) or kill(0) would reach every process, a wrapped id
    // another one) and is not gone.
    void gone_data()
    {
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<bool>("gone");
        QTest::newRow("this process") << qint64(::getpid()) << false;
        QTest::newRow("the parent") << qint64(::getppid()) << false;
        QTest::newRow("ended") << mq::test::endedProcessNumber() << true;
        QTest::newRow("beyond pid_max") << beyondPidMax() << true;
        QTest::newRow("zero") << qint64(0) << false;
        QTest::newRow("minus one") << qint64(-1) << false;
        QTest::newRow("negative") << -qint64(::getpid()) << false;
        QTest::newRow("this process wrapped round") << (qint64(1) << 32) + ::getpid() << false;
        QTest::newRow("beyond pid_t") << qint64(2147483648LL) << false;
    }
    void gone()
    {
        QFETCH(qint64, pid);
        QFETCH(bool, gone);
        QVERIFY(pid != 0 || QTest::currentDataTag() == QByteArray("zero"));
        QCOMPARE(ProcessGone::gone(pid), gone);
    }

    // A process that started after the file last changed is not the one that made
    // it: its id was given again. Within the margin it still counts as the maker.
    void goneSince_data()
    {
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<qint64>("changedSecondsAgo");
        QTest::addColumn<bool>("gone");
        const qint64 running = (QDateTime::currentMSecsSinceEpoch() - *ProcessGone::startedMs(::getpid())) / 1000;
        QTest::newRow("file changed now") << qint64(::getpid()) << qint64(0) << false;
        QTest::newRow("file changed as the process started") << qint64(::getpid()) << running << false;
        QTest::newRow("file changed before the process started") << qint64(::getpid()) << running + 3600 << true;
        QTest::newRow("file of the day before") << qint64(::getppid()) << qint64(86400 * 400) << true;
        QTest::newRow("ended") << mq::test::endedProcessNumber() << qint64(0) << true;
        QTest::newRow("no id") << qint64(0) << qint64(86400) << false;
        QTest::newRow("wrapped id") << (qint64(1) << 32) + ::getpid() << qint64(86400) << false;
    }
    void goneSince()
    {
        QFETCH(qint64, pid);
        QFETCH(qint64, changedSecondsAgo);
        QFETCH(bool, gone);
        QCOMPARE(ProcessGone::goneSince(pid, secondsAgo(changedSecondsAgo)), gone);
    }

    // The start of a process is read from the system as the wall clock of now has it.
    void startOfThisProcess()
    {
        const std::optional<qint64> started = ProcessGone::startedMs(::getpid());
        QVERIFY(started);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QVERIFY2(*started <= now + ProcessGone::kMarginMs && *started > now - 600 * 1000,
                 qPrintable(QString::number(now - *started)));
        const std::optional<qint64> parent = ProcessGone::startedMs(::getppid());
        QVERIFY(parent && *parent <= *started + ProcessGone::kMarginMs);
        QVERIFY(!ProcessGone::startedMs(beyondPidMax()));
        QVERIFY(!ProcessGone::startedMs(0));
        QVERIFY(!ProcessGone::startedMs((qint64(1) << 32) + ::getpid()));
    }

    // The same file is the same device and inode, whatever the names.
    void sameFile_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("the same name") << "same" << true;
        QTest::newRow("a hard link") << "hard link" << true;
        QTest::newRow("a copy") << "copy" << false;
        QTest::newRow("renamed over") << "renamed over" << false;
        QTest::newRow("removed and made again") << "made again" << false;
        QTest::newRow("the folder") << "folder" << false;
    }
    void sameFile()
    {
        QFETCH(QString, second);
        QFETCH(bool, same);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("stkd.ini");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("a");
        }
        const struct stat first = lookAt(path);
        // Kept open, so that a file made again cannot take the same inode.
        QFile held(path);
        QVERIFY(held.open(QIODevice::ReadOnly));
        QString other = path;
        if (second == "hard link") {
            other = dir.filePath("link");
            QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
        } else if (second == "copy") {
            other = dir.filePath("copy");
            QVERIFY(QFile::copy(path, other));
        } else if (second == "renamed over") {
            const QString next = dir.filePath("next");
            QVERIFY(QFile::copy(path, next));
            QCOMPARE(std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()), 0);
        } else if (second == "made again") {
            QVERIFY(QFile::remove(path));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (second == "folder") {
            other = dir.path();
        }
        QCOMPARE(mq::sameFile(first, lookAt(other)), same);
    }
};

QTEST_GUILESS_MAIN(TestProcessGone)

#include "test_processgone.moc"
