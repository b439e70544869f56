#include "platform/cupsprintsystem.h"
#include "platform/pendingfile.h"
#include "platform/qtprinter.h"
#include "platform/spoolfolder.h"
#include "platform/testing/scriptedprintsystem.h"
#include "printing/printrun.h"
#include "app/ordinaryuser.h"
#include "support/privatecupsd.h"
#include "support/numberedprocess.h"
#include "platform/processgone.h"
#include <QThread>
#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace mq;

namespace {

const char *const kKilledRun = "MQ_TEST_KILLED_SPOOL_RUN";
const char *const kKilledAsking = "MQ_TEST_KILLED_ASKING_QUEUE";
// A folder of another user's, handed to the run as user 65534.
const char *const kOthersFolder = "MQ_TEST_OTHERS_FOLDER";

// Syncs to the disk of files and folders in a spool folder, and of any.
QAtomicInt spoolSyncs, allSyncs;

int countingSync(int fd)
{
    allSyncs.fetchAndAddRelaxed(1);
    const QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
    if (path.contains(QLatin1String("/mq-print-")))
        spoolSyncs.fetchAndAddRelaxed(1);
    return ::fsync(fd);
}

// In a child process (TMPDIR and CUPS_SERVER set by the parent): the status of a
// queue described by a PPD file is asked, which fetches a copy of the description;
// the process is killed before it ends.
[[noreturn]] void askQueueAndBeKilled()
{
    CupsPrintSystem cups;
    const std::atomic<bool> stop = false;
    const PrinterStatus s =
        cups.status(qEnvironmentVariable(kKilledAsking), Patience(stop, QDeadlineTimer(10000)));
    std::fputs(s.name.isEmpty() ? "no queue\n" : "asked\n", stdout);
    std::fflush(stdout);
    ::kill(::getpid(), SIGKILL);
    ::_exit(4);
}

// In a child process (TMPDIR set by the parent): a label print whose pages are in
// the spool, killed before its job ends.
[[noreturn]] void printAndBeKilled()
{
    QtPrinter printer(QDir::temp().filePath(QStringLiteral("打印输出")), std::make_unique<ScriptedPrintSystem>());
    printer.setForcePdf(false);
    printer.setNoticeHandler([](const QString &) {});
    const PrintRun run(printer);
    for (int page = 0; page < 3; ++page) {
        printer.print(QStringLiteral("标签 %1").arg(page));
        printer.newPage();
    }
    printer.print(QStringLiteral("未完"));
    ::kill(::getpid(), SIGKILL);
    ::_exit(4);
}

void writeFile(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write("%PDF-1.4\n") > 0);
}

QStringList spoolFoldersIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("mq-print-*")}, QDir::AllEntries | QDir::System | QDir::Hidden,
                                  QDir::Name);
}

} // namespace

class TestSpoolFolder : public QObject {
    Q_OBJECT

    QByteArray savedTmpDir_;

private slots:
    void init() { savedTmpDir_ = qgetenv("TMPDIR"); }
    void cleanup() { qputenv("TMPDIR", savedTmpDir_); }

    // The names the spool folders get are those the cleaning knows.
    void aSpoolFolderBearsItsProcess()
    {
        const auto spool = SpoolFolder::create();
        QVERIFY(spool->isValid());
        QCOMPARE(SpoolFolder::ownerOf(QDir(spool->path()).dirName()), QCoreApplication::applicationPid());
        const ProcessGone::Mark mark = SpoolFolder::markOf(QDir(spool->path()).dirName());
        QVERIFY(mark.startTicks);
        QCOMPARE(*mark.startTicks, *ProcessGone::startTicks(QCoreApplication::applicationPid()));
        // An older version's name: the id alone, read as such.
        QCOMPARE(SpoolFolder::ownerOf("mq-print-12-AbC123"), 12);
        QVERIFY(!SpoolFolder::markOf("mq-print-12-AbC123").startTicks);
        QCOMPARE(SpoolFolder::ownerOf("mq-print-12-345678"), 12);
        QVERIFY(!SpoolFolder::markOf("mq-print-12-345678").startTicks);
        QCOMPARE(SpoolFolder::ownerOf("mq-print-12-0-AbC123"), 12);
        QCOMPARE(*SpoolFolder::markOf("mq-print-12-0-AbC123").startTicks, quint64(0));
        // A start that is no start: no name of ours.
        QCOMPARE(SpoolFolder::ownerOf("mq-print-12-99999999999999999999-AbC123"), 0);
        QCOMPARE(SpoolFolder::ownerOf("mq-print-12-012-AbC123"), 0);
        QCOMPARE(SpoolFolder::ownerOf("mq-print-12--AbC123"), 0);
        QCOMPARE(SpoolFolder::ownerOf("mq-print-12-3-4-AbC123"), 0);
        QCOMPARE(SpoolFolder::ownerOf("mq-print-AbC123"), 0); // older, without a process
        QCOMPARE(SpoolFolder::ownerOf("mq-print-12-AbC123x"), 0);
        QCOMPARE(SpoolFolder::ownerOf("mq-print--AbC123"), 0);
    }

    // A run killed while its pages were in the spool leaves its folder and the half
    // PDF in it; the next start removes them. Only a real folder of a process that
    // is gone goes: not a link named like one (nor what it leads to), not the folder
    // of a process that runs, not a folder without a process in its name.
    void aKilledRunsSpoolGoesAtTheNextStart()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kKilledRun), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QStringList killed = spoolFoldersIn(tmp.path());
        QCOMPARE(killed.size(), 1);
        QVERIFY(!QDir(tmp.filePath(killed.first())).entryList(QDir::Files | QDir::Hidden).isEmpty());

        // A folder of a process gone with a file that is no regular file in it: the
        // file goes, the folder stays.
        const qint64 gone = mq::test::endedProcessNumber();
        QVERIFY(gone > 0);
        const QString withPipe = QStringLiteral("mq-print-%1-pIpe00").arg(gone);
        QVERIFY(QDir(tmp.path()).mkdir(withPipe));
        writeFile(QDir(tmp.filePath(withPipe)).filePath("page.pdf"));
        QVERIFY(::mkfifo(QFile::encodeName(QDir(tmp.filePath(withPipe)).filePath("fifo")).constData(), 0600) == 0);
        // A link named like a dead spool folder, to a folder of the user's.
        QTemporaryDir users;
        writeFile(QDir(users.path()).filePath("keep.pdf"));
        const QString link = QStringLiteral("mq-print-%1-LinK00").arg(gone);
        QVERIFY(QFile::link(users.path(), tmp.filePath(link)));
        // The folder of a process that runs, and one of an older version.
        const QString live = QStringLiteral("mq-print-%1-LiVe00").arg(QCoreApplication::applicationPid());
        const QString old = QStringLiteral("mq-print-0ld000");
        for (const QString &name : {live, old}) {
            QVERIFY(QDir(tmp.path()).mkdir(name));
            writeFile(QDir(tmp.filePath(name)).filePath("page.pdf"));
        }

        {
            QtPrinter next(tmp.filePath(QStringLiteral("打印输出")), std::make_unique<ScriptedPrintSystem>());
        }
        QStringList left{withPipe, link, live, old};
        left.sort();
        QCOMPARE(spoolFoldersIn(tmp.path()), left);
        QCOMPARE(QDir(tmp.filePath(withPipe)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"fifo"});
        QVERIFY(QFileInfo(tmp.filePath(link)).isSymLink());
        QVERIFY(QFile::exists(QDir(users.path()).filePath("keep.pdf")));
        QVERIFY(QFile::exists(QDir(tmp.filePath(live)).filePath("page.pdf")));
        QVERIFY(QFile::exists(QDir(tmp.filePath(old)).filePath("page.pdf")));
    }

    // Spool pages go to the print server at once and are removed then: none of
    // them, nor their folder, waits for the disk (a sync per page costs a print
    // run its speed). A file written in a spool folder as one the user keeps is
    // synced: the count sees what reaches the disk.
    void spoolPagesAreNotSynced()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        spoolSyncs = 0;
        allSyncs = 0;
        const PendingFile::SyncCall before = PendingFile::setSyncCall(countingSync);
        {
            auto system = std::make_unique<ScriptedPrintSystem>();
            ScriptedPrintSystem *scripted = system.get();
            QtPrinter printer(tmp.filePath(QStringLiteral("打印输出")), std::move(system));
            printer.setForcePdf(false);
            printer.setNoticeHandler([](const QString &text) { QFAIL(qPrintable(text)); });
            {
                const PrintRun run(printer);
                for (int page = 0; page < 3; ++page) {
                    printer.print(QStringLiteral("标签 %1").arg(page));
                    printer.newPage();
                }
                printer.print(QStringLiteral("最后一张"));
                printer.endDoc();
            }
            QVERIFY(printer.awaitHandOver().taken);
            printer.print(QStringLiteral("单张"));
            printer.endDoc();
            QVERIFY(printer.awaitHandOver().taken);
            QCOMPARE(scripted->taken().size(), 2);
        }
        const int pages = spoolSyncs.loadRelaxed();
        const auto spool = SpoolFolder::create();
        QVERIFY(PendingFile::writeWhole(QDir(spool->path()).filePath("kept.pdf"), "%PDF-1.4\n"));
        const int kept = spoolSyncs.loadRelaxed();
        PendingFile::setSyncCall(before);
        QCOMPARE(pages, 0);
        QVERIFY2(kept >= 1, qPrintable(QString::number(allSyncs.loadRelaxed())));
    }

    // Only this user's spool folders are removed: another user's folder named as
    // one of a program that is gone stays, also where this user could remove it.
    // Root meets a folder of user 65534; user 65534, in a folder any user may
    // change, a folder of root's that any user may change too.
    void anotherUsersSpoolStays_data()
    {
        QTest::addColumn<bool>("asRoot");
        QTest::newRow("root, a folder of user 65534") << true;
        QTest::newRow("user 65534, a folder of root") << false;
    }
    void anotherUsersSpoolStays()
    {
        QFETCH(bool, asRoot);
        const qint64 gone = 0x7ffffff0; // beyond any pid_max, within pid_t
        const QString name = QStringLiteral("mq-print-%1-OtHer0").arg(gone);
        if (asRoot || ::geteuid() == 0) {
            if (::geteuid() != 0)
                QSKIP("only root has a folder of another user made");
            QTemporaryDir tmp(QDir::temp().filePath("others-XXXXXX"));
            QVERIFY(tmp.isValid());
            const QString spool = tmp.filePath(name);
            QVERIFY(QDir(tmp.path()).mkdir(name));
            writeFile(QDir(spool).filePath("page.pdf"));
            for (const QString &folder : {tmp.path(), spool})
                QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
            if (asRoot) {
                for (const QString &path : {spool, QDir(spool).filePath("page.pdf")})
                    QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
                QCOMPARE(SpoolFolder::removeGone(tmp.path()), 0);
            } else {
                mq::test::handedToOrdinaryUser().insert(QString::fromLatin1(kOthersFolder), tmp.path());
                QString output;
                const bool passed = mq::test::runAsOrdinaryUser(&output);
                mq::test::handedToOrdinaryUser().remove(QString::fromLatin1(kOthersFolder));
                QVERIFY2(passed, qPrintable(output));
            }
            QVERIFY(QFile::exists(QDir(spool).filePath("page.pdf")));
            return;
        }
        const QString folder = qEnvironmentVariable(kOthersFolder);
        if (folder.isEmpty())
            QSKIP("only root has a folder of another user made");
        QVERIFY(QFileInfo(QDir(folder).filePath(name)).ownerId() != ::geteuid());
        QCOMPARE(SpoolFolder::removeGone(folder), 0);
        QVERIFY(QFile::exists(QDir(QDir(folder).filePath(name)).filePath("page.pdf")));
    }

    // The copy of a queue's description (PPD) that asking for the queue fetches
    // lies in a spool folder of the process: a program killed after asking leaves
    // nothing else in the temporary folder, and the next start removes it.
    void aKilledProgramsDescriptionGoesAtTheNextStart()
    {
        test::PrivateCupsd cupsd;
        if (!cupsd.error().isEmpty())
            QSKIP(qPrintable(cupsd.error()));
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kKilledAsking), QStringLiteral("mq-a4-margins"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        const qint64 pid = child.processId();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.readAllStandardOutput(), QByteArray("asked\n"));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // What the child left, but the runtime folder Qt makes without XDG_RUNTIME_DIR.
        QStringList left = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                      QDir::NoDotAndDotDot);
        left.removeIf([](const QString &name) { return name.startsWith(QLatin1String("runtime-")); });
        QCOMPARE(left.size(), 1);
        QCOMPARE(SpoolFolder::ownerOf(left.first()), pid);
        const QDir spool(tmp.filePath(left.first()));
        QCOMPARE(spool.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"1.ppd"});
        {
            QtPrinter next(tmp.filePath(QStringLiteral("打印输出")), std::make_unique<ScriptedPrintSystem>());
        }
        QCOMPARE(spoolFoldersIn(tmp.path()), QStringList());
    }

    // A link in a spool folder of a program that is gone (a copy of a queue's
    // description that libcups made as a link to the server's own) goes with the
    // folder; what it leads to stays.
    void aLinkInAGoneSpoolGoesNotWhatItLeadsTo()
    {
        QTemporaryDir tmp, users;
        QVERIFY(tmp.isValid() && users.isValid());
        const QString kept = users.filePath("mq-a4.ppd");
        writeFile(kept);
        const QString name = QStringLiteral("mq-print-%1-PpD000").arg(mq::test::endedProcessNumber());
        QVERIFY(QDir(tmp.path()).mkdir(name));
        QVERIFY(QFile::link(kept, QDir(tmp.filePath(name)).filePath("1.ppd")));
        QCOMPARE(SpoolFolder::removeGone(tmp.path()), 1);
        QCOMPARE(spoolFoldersIn(tmp.path()), QStringList());
        QVERIFY(QFile::exists(kept));
    }

    // The spool folder of a gone program whose number another process has now,
    // one that started at another moment than the one the folder's name records:
    // the folder goes.
    void aNumberGivenAgainCountsAsGone()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const qint64 number = test::endedProcessNumber();
        QVERIFY(number > 0);
        const QString name = QStringLiteral("mq-print-%1-%2-AgAin0")
                                 .arg(number)
                                 .arg(*ProcessGone::startTicks(QCoreApplication::applicationPid()));
        QVERIFY(QDir(tmp.path()).mkdir(name));
        writeFile(QDir(tmp.filePath(name)).filePath("page.pdf"));
        QThread::msleep(50); // the next process starts on a later tick
        QProcess child;
        if (!test::startNumbered(child, number, QStringLiteral("sleep"), {QStringLiteral("30")}))
            QSKIP("the number of the next process cannot be chosen here (root only)");
        const int removed = SpoolFolder::removeGone(tmp.path());
        child.kill();
        child.waitForFinished();
        QCOMPARE(removed, 1);
        QCOMPARE(spoolFoldersIn(tmp.path()), QStringList());
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kKilledRun))
        printAndBeKilled();
    if (qEnvironmentVariableIsSet(kKilledAsking))
        askQueueAndBeKilled();
    TestSpoolFolder t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_spoolfolder.moc"
