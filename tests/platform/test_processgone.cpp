#include "platform/pendingfile.h"
#include "platform/processgone.h"
#include "platform/samefile.h"
#include "platform/spoolfolder.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>
#include <sys/mount.h>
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

// The child of the clock test: cleans the folder it is given as a start does, and
// says how many spool folders and temporary files it removed, and its clock.
const char *const kCleanIn = "MQ_TEST_CLEAN_IN";

int cleanAsAStartDoes(const QString &folder)
{
    const int spools = SpoolFolder::removeGone(folder);
    const int temps = PendingFile::removeLeftovers(folder);
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%d %d %lld\n", spools, temps, static_cast<long long>(now.tv_sec));
    return 0;
}

void put(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write("%PDF-1.4\n") > 0);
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

    // A start written in a name is read whole or not at all.
    void ticksOf_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<quint64>("ticks");
        QTest::newRow("zero") << "0" << true << quint64(0);
        QTest::newRow("ordinary") << "123456" << true << quint64(123456);
        QTest::newRow("largest") << "18446744073709551615" << true << quint64(18446744073709551615ULL);
        QTest::newRow("beyond 64 bits") << "18446744073709551616" << false << quint64(0);
        QTest::newRow("twenty-one digits") << "100000000000000000000" << false << quint64(0);
        QTest::newRow("leading zero") << "0815" << false << quint64(0);
        QTest::newRow("empty") << "" << false << quint64(0);
        QTest::newRow("negative") << "-5" << false << quint64(0);
        QTest::newRow("not digits") << "12a" << false << quint64(0);
        QTest::newRow("full-width digits") << "１２" << false << quint64(0);
    }
    void ticksOf()
    {
        QFETCH(QString, digits);
        QFETCH(bool, valid);
        QFETCH(quint64, ticks);
        const std::optional<quint64> read = ProcessGone::ticksOf(digits);
        QCOMPARE(bool(read), valid);
        if (valid)
            QCOMPARE(*read, ticks);
    }

    // A process under the recorded id that started at another tick is another
    // process: the id was given again. A name of an older version (the id alone)
    // counts as gone only when no process has the id.
    void goneByMark_data()
    {
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<int>("startFrom"); // 0: none recorded, 1: its own start, 2: another start
        QTest::addColumn<bool>("gone");
        const qint64 self = ::getpid();
        QTest::newRow("this process, its start") << self << 1 << false;
        QTest::newRow("this process, another start") << self << 2 << true;
        QTest::newRow("this process, older name") << self << 0 << false;
        QTest::newRow("the parent, its start") << qint64(::getppid()) << 1 << false;
        QTest::newRow("the parent, another start") << qint64(::getppid()) << 2 << true;
        QTest::newRow("ended, a start") << mq::test::endedProcessNumber() << 2 << true;
        QTest::newRow("ended, older name") << mq::test::endedProcessNumber() << 0 << true;
        QTest::newRow("no id") << qint64(0) << 2 << false;
        QTest::newRow("wrapped id") << (qint64(1) << 32) + self << 2 << false;
    }
    void goneByMark()
    {
        QFETCH(qint64, pid);
        QFETCH(int, startFrom);
        QFETCH(bool, gone);
        ProcessGone::Mark mark{pid, std::nullopt};
        if (startFrom != 0) {
            const std::optional<quint64> own = ProcessGone::startTicks(pid);
            mark.startTicks = startFrom == 1 && own ? *own : (own ? *own + 1 : quint64(1));
        }
        QCOMPARE(ProcessGone::gone(mark), gone);
    }

    // The start of a process is read from the system in ticks since boot; a
    // process's parent started no later than it.
    void startOfThisProcess()
    {
        const std::optional<quint64> started = ProcessGone::startTicks(::getpid());
        QVERIFY(started);
        const std::optional<quint64> parent = ProcessGone::startTicks(::getppid());
        QVERIFY(parent && *parent <= *started);
        QVERIFY(!ProcessGone::startTicks(beyondPidMax()));
        QVERIFY(!ProcessGone::startTicks(0));
        QVERIFY(!ProcessGone::startTicks((qint64(1) << 32) + ::getpid()));
        QCOMPARE(ProcessGone::ownMark(), QStringLiteral("%1-%2").arg(::getpid()).arg(*started));
    }

    // The wall clock set forward or back since this process started: a cleaning
    // by another process under that clock takes neither this process's spool
    // folder nor its temporary file for a gone program's, and still removes those
    // of a program that is gone.
    void aClockSetForwardOrBackJudgesNoLiveProcessGone_data()
    {
        QTest::addColumn<int>("shiftSeconds");
        QTest::newRow("an hour forward") << 3600;
        QTest::newRow("a day forward") << 86400;
        QTest::newRow("an hour back") << -3600;
        QTest::newRow("a year back") << -86400 * 365;
    }
    void aClockSetForwardOrBackJudgesNoLiveProcessGone()
    {
        QFETCH(int, shiftSeconds);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QByteArray savedTmpDir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        const std::unique_ptr<QTemporaryDir> spool = SpoolFolder::create();
        qputenv("TMPDIR", savedTmpDir);
        QVERIFY(spool->isValid());
        QVERIFY(spool->path().startsWith(tmp.path()));
        put(QDir(spool->path()).filePath("打印-1.pdf"));
        PendingFile pending(tmp.filePath("stkd.ini"));
        QVERIFY(pending.open());
        QVERIFY(pending.write("[MyApp]\n"));
        const QStringList ours = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(ours.size(), 2);
        // Those of a program that is gone, named as this version names them.
        const qint64 ended = mq::test::endedProcessNumber();
        const quint64 start = *ProcessGone::startTicks(::getpid());
        const QString goneSpool = QStringLiteral("mq-print-%1-%2-GoNe00").arg(ended).arg(start);
        QVERIFY(QDir(tmp.path()).mkdir(goneSpool));
        put(QDir(tmp.filePath(goneSpool)).filePath("打印-2.pdf"));
        put(tmp.filePath(QStringLiteral(".stkd.ini.%1-%2-1.写入中").arg(ended).arg(start)));

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", MQ_CLOCK_SHIFT);
        env.insert("MQ_TEST_CLOCK_SHIFT", QString::number(shiftSeconds));
        env.insert(kCleanIn, tmp.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitCode(), 0);
        const QList<QByteArray> said = child.readAllStandardOutput().trimmed().split(' ');
        QCOMPARE(said.size(), 3);
        const qint64 childNow = said.at(2).toLongLong();
        QVERIFY2(qAbs(childNow - QDateTime::currentSecsSinceEpoch() - shiftSeconds) < 60,
                 "the child's clock is not moved"); // the injection itself works
        QCOMPARE(said.at(0), QByteArray("1")); // the gone program's spool folder
        QCOMPARE(said.at(1), QByteArray("1")); // and its temporary file
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), ours);
        QVERIFY(QFile::exists(QDir(spool->path()).filePath("打印-1.pdf")));
        QVERIFY(pending.commit());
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

    // One inode number on two file systems is two files: the device tells them
    // apart. Told by hand (two looks that differ in the device alone) and, as
    // root, by two real files: fresh tmpfs disks number their first files alike.
    void oneInodeNumberOnTwoDisksIsTwoFiles()
    {
        struct stat a {};
        a.st_dev = 64769;
        a.st_ino = 1234;
        struct stat b = a;
        QVERIFY(mq::sameFile(a, b));
        b.st_dev = 64770;
        QVERIFY(!mq::sameFile(a, b));

        if (::geteuid() != 0)
            QSKIP("a disk of the test's own is mounted as root");
        QTemporaryDir one, two;
        QVERIFY(one.isValid() && two.isValid());
        for (const QTemporaryDir *dir : {&one, &two})
            QVERIFY(::mount("tmpfs", QFile::encodeName(dir->path()).constData(), "tmpfs", 0, "size=65536") == 0);
        const auto unmount = qScopeGuard([&] {
            for (const QTemporaryDir *dir : {&one, &two})
                ::umount2(QFile::encodeName(dir->path()).constData(), MNT_DETACH);
        });
        put(one.filePath("stkd.ini"));
        put(two.filePath("stkd.ini"));
        const struct stat first = lookAt(one.filePath("stkd.ini"));
        const struct stat second = lookAt(two.filePath("stkd.ini"));
        QVERIFY(first.st_dev != second.st_dev);
        if (first.st_ino != second.st_ino)
            QSKIP("this system numbers the files of two new disks apart");
        QVERIFY(!mq::sameFile(first, second));
        QVERIFY(mq::sameFile(first, lookAt(one.filePath("stkd.ini"))));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kCleanIn))
        return cleanAsAStartDoes(qEnvironmentVariable(kCleanIn));
    TestProcessGone t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_processgone.moc"
