#include "platform/qtprinter.h"
#include "platform/spoolfolder.h"
#include "platform/testing/scriptedprintsystem.h"
#include "printing/printrun.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace mq;

namespace {

const char *const kKilledRun = "MQ_TEST_KILLED_SPOOL_RUN";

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

// The pid of a process that has ended (and been waited for).
qint64 endedPid()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    if (!p.waitForStarted())
        return 0;
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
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
        const qint64 gone = endedPid();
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
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kKilledRun))
        printAndBeKilled();
    TestSpoolFolder t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_spoolfolder.moc"
