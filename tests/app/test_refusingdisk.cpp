#include "app/startupcheck.h"
#include "platform/programfolder.h"
#include "records/database.h"
#include "records/sqlerrortext.h"
#include "support/smalldisk.h"
#include "support/windowtest.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace mq;
using namespace mq::test;

namespace {

// Smaller than the first page of a new database file.
constexpr rlim_t kSizeLimit = 600;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Makes the small disk at `path` read-only.
bool makeReadOnly(const QString &path)
{
    return ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace

// The program started where its files cannot be written: under a file-size limit
// smaller than its database, or on a read-only disk. It says why and is never
// ended by the system.
class TestRefusingDisk : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;

    bool start() { return StartupCheck(*p).run(ProgramFolder::locate(p->programFolder(), p->programFolder())); }
    QString told() const { return p->scripted().shown.isEmpty() ? QString() : p->scripted().shown.first().message.text; }

private slots:
    void cleanup()
    {
        Database::closeAll();
        p.reset();
    }

    // The program itself, started as a user would on a fresh data folder, under a
    // size limit that its first write passes, by a parent that leaves SIGXFSZ as
    // the system has it: the system does not end it, the start-up says why
    // (its message waits on the screen) and the program ends when told to.
    void programSurvivesTheSizeLimit()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *var : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            env.insert(QString::fromLatin1(var), home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("MQ_FORCE_PDF", "1");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.setChildProcessModifier([] {
            // Only async-signal-safe calls between fork and exec.
            struct sigaction sa = {};
            sa.sa_handler = SIG_DFL;
            ::sigaction(SIGXFSZ, &sa, nullptr);
            struct rlimit l = {kSizeLimit, kSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &l);
        });
        // A run as another user is handed a copy of the program it may start.
        const QString copy = qEnvironmentVariable("MQ_PROGRAM_COPY");
        program.start(copy.isEmpty() ? QStringLiteral(MQ_PROGRAM) : copy, {});
        QVERIFY(program.waitForStarted(5000));

        // The database file is the program's first write.
        const QString db = QDir(home.path()).filePath("waybill-printer/vesksjk.mdb");
        QDeadlineTimer deadline(15000);
        while (!QFileInfo::exists(db) && program.state() == QProcess::Running && !deadline.hasExpired())
            program.waitForFinished(20);
        QVERIFY2(QFileInfo::exists(db), "the program wrote no database file");
        program.waitForFinished(1500); // time for the write to be refused and told
        const bool alive = program.state() == QProcess::Running;
        if (alive) {
            program.terminate();
            QVERIFY(program.waitForFinished(10000));
        }
        QVERIFY2(!(program.exitStatus() == QProcess::CrashExit && program.exitCode() == SIGXFSZ),
                 "the system ended the program for the size of a file (SIGXFSZ)");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // The start-up refused to go on (a started program ends with 128 + SIGTERM).
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(alive);
        QVERIFY(QFileInfo(db).size() <= qint64(kSizeLimit));
    }

    // What the start-up says under that limit: the database file cannot be written
    // because it would be larger than the limit allows.
    void startupNamesTheSizeLimit()
    {
        qputenv("MQ_TEST_SIZE_LIMIT", "1"); // the limit, also as root
        SmallDisk disk(kSizeLimit);
        qunsetenv("MQ_TEST_SIZE_LIMIT");
        QVERIFY(disk.isValid());
        QVERIFY(!disk.isMounted());
        p = std::make_unique<TestPlatform>(disk.path());
        QVERIFY(!start());
        const QString text = told();
        QVERIFY2(text.startsWith(QStringLiteral("数据库文件 %1 不能写入（文件超出了这个磁盘允许的大小）")
                                     .arg(native(Database::path(disk.path(), DbFile::Main)))),
                 qPrintable(text));
        Database::closeAll();
        p.reset(); // before the limit goes
    }

    // On a read-only disk the start-up names the disk, not the file, as read-only:
    // for a database that is there and for one still to be made.
    void startupNamesAReadOnlyDisk_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("existing database") << true;
        QTest::newRow("new database") << false;
    }
    void startupNamesAReadOnlyDisk()
    {
        QFETCH(bool, existing);
        SmallDisk disk(4 << 20);
        if (!disk.isMounted())
            QSKIP("a read-only disk of the test's own needs root");
        p = std::make_unique<TestPlatform>(disk.path());
        const QString db = Database::path(disk.path(), DbFile::Main);
        if (existing) {
            QVERIFY(start());
            Database::closeAll();
        }
        QVERIFY(makeReadOnly(disk.path()));
        p->scripted().shown.clear();
        p->scripted().answers = {MsgResult::No};
        QVERIFY(!start());
        const QString text = told();
        QVERIFY2(text.contains(QStringLiteral("数据库文件 %1").arg(native(db))), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("所在的磁盘是只读的：%1").arg(native(disk.path()))), qPrintable(text));
        QVERIFY2(!text.contains("文件是只读的"), qPrintable(text));
        QCOMPARE(SqlErrorText::notWritable(db),
                 QStringLiteral("数据库文件 %1 不能写入（所在的磁盘是只读的：%2 只能读取，不能写入）。")
                     .arg(native(db), native(disk.path())));
        Database::closeAll();
        p.reset(); // before the disk goes
    }
};

QTEST_MAIN(TestRefusingDisk)
#include "test_refusingdisk.moc"
