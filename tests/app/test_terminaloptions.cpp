#include "records/database.h"
#include "support/pdftext.h"
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

using namespace mq;
using namespace mq::test;

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A folder made read-only for the test: bound read-only over itself as root (who
// writes past a folder's permissions), else by its permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path) : path_(path)
    {
        const QByteArray p = QFile::encodeName(path);
        if (::geteuid() == 0) {
            mounted_ = ::mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) == 0;
            if (mounted_)
                ::mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
        } else {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    ~ReadOnlyFolder()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // True when nothing can be written in it.
    bool holds() const { return ::access(QFile::encodeName(path_).constData(), W_OK) != 0; }

private:
    QString path_;
    bool mounted_ = false;
};

// What a run of the program left.
struct Run {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = -1;
    QString out, err;
};

// Writes a file that starts as a database file and goes on as garbage.
bool writeDamagedDatabase(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes("SQLite format 3", 16);
    for (int i = 0; i < 8192; ++i)
        bytes.append(char((i * 7919 + 13) % 251));
    return f.write(bytes) == bytes.size();
}

// The words of `text` in a language of Latin letters, besides the names it quotes
// (options, environment variables, the program's and file names): what is left of
// an English sentence in an output meant to be Chinese.
QStringList foreignWords(QString text)
{
    for (const char *name : {R"(waybill-printer)", R"(“[^”]*”)", R"(--?[A-Za-z][A-Za-z-]*(=\S*)?)",
                             R"(\b[A-Z][A-Z_]+\b)", R"(\S*/\S*)", R"(<pdf>)", R"(\bpdf\b)"})
        text.remove(QRegularExpression(QString::fromUtf8(name)));
    QStringList words;
    for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("[A-Za-z]{3,}")).globalMatch(text))
        words << m.captured();
    return words;
}

} // namespace

// The program as it is started over SSH or from cron: no display, no one to answer
// a box. Its options for the terminal need no window system, say every problem on
// standard error and end; a signal ends it also while a start-up message is shown.
class TestTerminalOptions : public QObject {
    Q_OBJECT

    // A fresh folder for each run.
    std::unique_ptr<QTemporaryDir> dir;
    QTemporaryDir &home() const { return *dir; }

    // The environment of a session without a display, with `homeFolder` as home
    // (the data folder below it unless `dataHome` names another).
    static QProcessEnvironment noDisplay(const QString &homeFolder, const QString &dataHome)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "MQ_FORCE_PDF"})
            env.remove(QString::fromLatin1(var));
        env.insert("HOME", homeFolder);
        env.insert("TMPDIR", QDir::tempPath());
        if (!dataHome.isEmpty())
            env.insert("XDG_DATA_HOME", dataHome);
        return env;
    }

    static Run run(const QString &program, const QStringList &args, const QProcessEnvironment &env, int waitMs,
                   const QString &workingFolder = QString())
    {
        QProcess p;
        p.setProcessEnvironment(env);
        if (!workingFolder.isEmpty())
            p.setWorkingDirectory(workingFolder);
        p.start(program, args);
        Run r;
        if (!p.waitForStarted(5000))
            return r;
        r.finished = p.waitForFinished(waitMs);
        if (!r.finished) {
            p.kill();
            p.waitForFinished(5000);
        }
        r.status = p.exitStatus();
        r.code = p.exitCode();
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // The program; a run as another user is handed a copy of it that it may start.
    static QString program()
    {
        const QString copy = qEnvironmentVariable("MQ_PROGRAM_COPY");
        return copy.isEmpty() ? QStringLiteral(MQ_PROGRAM) : copy;
    }

    QString dataFolder() const { return home().filePath("data/waybill-printer"); }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(home().isValid());
    }

    // --version, --help and --print-test-page where there is no display at all.
    void optionsNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output");
        QTest::newRow("version") << QStringList{"--version"} << "waybill-printer";
        QTest::newRow("help") << QStringList{"--help"} << "--print-test-page <pdf>";
        QTest::newRow("-h") << QStringList{"-h"} << "--print-test-page <pdf>";
        // With the window system's options, which Qt reads.
        QTest::newRow("help-all") << QStringList{"--help-all"} << "-platform <";
        QTest::newRow("test page") << QStringList{"--print-test-page"} << QString();
    }
    void optionsNeedNoDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        const QString pdf = home().filePath("测试页.pdf");
        if (output.isEmpty())
            args << pdf;
        const Run r = run(program(), args, noDisplay(home().path(), home().filePath("data")), 60000);
        QVERIFY2(r.finished, qPrintable(r.err));
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.code == 0, qPrintable(QString::number(r.code) + ": " + r.err));
        if (!output.isEmpty()) {
            QVERIFY2(r.out.contains(output), qPrintable(r.out));
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
            QVERIFY(!QFileInfo::exists(dataFolder())); // nothing made for a question about the program
            return;
        }
        const PdfText text = readPdfWords(pdf);
        QVERIFY2(text.error.isEmpty(), qPrintable(text.error));
        QCOMPARE(text.pages.size(), 1);
        QVERIFY(text.find("T"));
        QVERIFY(QFileInfo(QDir(dataFolder()).filePath("vesksjk.mdb")).isFile());
    }

    // "--help" is in the program's language alone, and tells every option.
    void helpInOneLanguage()
    {
        const Run r = run(program(), {"--help"}, noDisplay(home().path(), home().filePath("data")), 20000);
        QVERIFY(r.finished);
        QCOMPARE(r.code, 0);
        QVERIFY2(foreignWords(r.out).isEmpty(), qPrintable(foreignWords(r.out).join(' ') + "\n" + r.out));
        for (const char *option : {"--help", "--help-all", "--version", "--print-test-page <pdf>"})
            QVERIFY2(r.out.contains(QLatin1String(option)), option);
    }

    // A mistake on the command line is named, with where the options are told, in
    // the program's words, and ends the program with 2 before anything is made;
    // no display is needed for it.
    void mistakeNamedExitTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown option") << QStringList{"--foo"} << "--foo";
        QTest::newRow("unknown option with a value") << QStringList{"--foo=1"} << "--foo";
        QTest::newRow("unknown short option") << QStringList{"-x"} << "-x";
        QTest::newRow("argument") << QStringList{"stray.pdf"} << "stray.pdf";
        QTest::newRow("argument after an option") << QStringList{"--version", "more"} << "more";
        QTest::newRow("test page without its file") << QStringList{"--print-test-page"} << "--print-test-page";
        QTest::newRow("test page with an empty name") << QStringList{"--print-test-page="} << "--print-test-page";
        QTest::newRow("value to --version") << QStringList{"--version=2"} << "--version";
        QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << "-platform";
    }
    void mistakeNamedExitTwo()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        const Run r = run(program(), args, noDisplay(home().path(), home().filePath("data")), 20000);
        QVERIFY2(r.finished, qPrintable(r.err));
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.code == 2, qPrintable(QString::number(r.code) + ": " + r.err));
        QVERIFY2(r.err.contains(named), qPrintable(r.err));
        QVERIFY2(r.err.contains("waybill-printer --help"), qPrintable(r.err));
        QVERIFY2(foreignWords(r.err).isEmpty(), qPrintable(foreignWords(r.err).join(' ') + ": " + r.err));
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
        QVERIFY(!QFileInfo::exists(dataFolder()));
    }

    // A start that needs the windows where no window system can be reached says so
    // in a sentence of the program's own, with the way to print the test page
    // without a display, and ends with 1; nothing is made.
    void startWithoutDisplay_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("no display") << QString();
        // A display no X server answers.
        QTest::newRow("display not answering") << ":7391";
    }
    void startWithoutDisplay()
    {
        QFETCH(QString, display);
        QProcessEnvironment env = noDisplay(home().path(), home().filePath("data"));
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        QElapsedTimer took;
        took.start();
        const Run r = run(program(), {}, env, 20000);
        QVERIFY2(r.finished, "the program did not end");
        QVERIFY2(took.elapsed() < 10000, qPrintable(QString::number(took.elapsed())));
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.code == 1, qPrintable(QString::number(r.code) + ": " + r.err));
        QVERIFY2(r.err.contains("--print-test-page <pdf>"), qPrintable(r.err));
        QVERIFY2(r.err.contains(display.isEmpty() ? QStringLiteral("DISPLAY") : "DISPLAY=" + display), qPrintable(r.err));
        QVERIFY2(foreignWords(r.err).isEmpty(), qPrintable(foreignWords(r.err).join(' ') + ": " + r.err));
        QVERIFY(!QFileInfo::exists(dataFolder()));
    }

    // Without a home folder (HOME empty or unset) and without XDG_DATA_HOME the
    // data folder has no place: the program names the variable and writes
    // nothing, neither where it was started nor at the root of the file system.
    void noHomeRefused_data()
    {
        QTest::addColumn<bool>("unset");
        QTest::addColumn<bool>("testPage");
        QTest::newRow("HOME empty, test page") << false << true;
        QTest::newRow("HOME unset, test page") << true << true;
        QTest::newRow("HOME empty, windows") << false << false;
        QTest::newRow("HOME unset, windows") << true << false;
    }
    void noHomeRefused()
    {
        QFETCH(bool, unset);
        QFETCH(bool, testPage);
        const QString atRoot = QStringLiteral("/.local/share/waybill-printer");
        const bool wasAtRoot = QFileInfo::exists(atRoot);
        QProcessEnvironment env = noDisplay(home().path(), QString());
        if (unset)
            env.remove("HOME");
        else
            env.insert("HOME", QString());
        if (!testPage)
            env.insert("QT_QPA_PLATFORM", "offscreen");
        const QString started = home().filePath("started");
        QVERIFY(QDir().mkpath(started));
        const QString pdf = home().filePath("测试页.pdf");
        const Run r = run(program(), testPage ? QStringList{"--print-test-page", pdf} : QStringList{}, env, 20000,
                          started);
        if (!wasAtRoot && QFileInfo::exists(atRoot))
            QDir(atRoot).removeRecursively(); // what the fault made
        QVERIFY2(r.finished, "the program did not end");
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.code == 1, qPrintable(QString::number(r.code) + ": " + r.err));
        QVERIFY2(r.err.contains("HOME") && r.err.contains("XDG_DATA_HOME"), qPrintable(r.err));
        QVERIFY2(foreignWords(r.err).isEmpty(), qPrintable(foreignWords(r.err).join(' ') + ": " + r.err));
        QCOMPARE(QDir(started).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(QFileInfo::exists(atRoot), wasAtRoot);
    }

    // A start-up problem met by --print-test-page is told on standard error and
    // ends the program at once, with no PDF and a non-zero exit code.
    void testPageToldStartupProblem_data()
    {
        QTest::addColumn<bool>("readOnlyHome");
        QTest::newRow("damaged database") << false;
        QTest::newRow("read-only home folder") << true;
    }
    void testPageToldStartupProblem()
    {
        QFETCH(bool, readOnlyHome);
        const QString pdf = home().filePath("out/测试页.pdf");
        QVERIFY(QDir().mkpath(home().filePath("out")));
        const QString homeFolder = home().filePath("home");
        QVERIFY(QDir().mkpath(homeFolder));
        const QString db = QDir(dataFolder()).filePath("vesksjk.mdb");
        if (!readOnlyHome)
            QVERIFY(writeDamagedDatabase(db));
        std::unique_ptr<ReadOnlyFolder> locked;
        if (readOnlyHome) {
            locked = std::make_unique<ReadOnlyFolder>(homeFolder);
            if (!locked->holds())
                QSKIP("the folder could not be made read-only");
        }
        const QProcessEnvironment env = noDisplay(homeFolder, readOnlyHome ? QString() : home().filePath("data"));
        QElapsedTimer took;
        took.start();
        const Run r = run(program(), {"--print-test-page", pdf}, env, 20000);
        QVERIFY2(r.finished, "the program did not end: it waits for an answer no one can give");
        QVERIFY2(took.elapsed() < 10000, qPrintable(QString::number(took.elapsed())));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 1);
        QVERIFY(!QFileInfo::exists(pdf));
        if (readOnlyHome) {
            const QString wanted = QDir(homeFolder).filePath(".local/share/waybill-printer");
            QVERIFY2(r.err.contains(QStringLiteral("无法创建数据文件夹 %1（").arg(native(wanted))), qPrintable(r.err));
            // The system's reason: the home folder may not be written.
            QVERIFY2(r.err.contains(native(homeFolder)), qPrintable(r.err));
            QVERIFY2(r.err.contains("只读") || r.err.contains("不允许写入"), qPrintable(r.err));
            QVERIFY2(!r.err.contains("不存在"), qPrintable(r.err));
        } else {
            QVERIFY2(r.err.contains(QStringLiteral("数据库文件 %1").arg(native(db))), qPrintable(r.err));
            QVERIFY2(r.err.contains("程序没有改动这个文件"), qPrintable(r.err));
            // No question no one can answer there: what to do instead.
            QVERIFY2(!r.err.contains("是否用备份文件恢复数据"), qPrintable(r.err));
            QVERIFY2(r.err.contains("数据恢复") && r.err.contains(QStringLiteral("复制为 %1").arg(native(db))),
                     qPrintable(r.err));
        }
    }

    // A main file of an earlier version: the program stores the real initials of
    // its customers when it opens it, with nothing to answer.
    void olderFileGetsRealInitialsAtStart()
    {
        QVERIFY(QDir().mkpath(dataFolder()));
        {
            QString error;
            QSqlDatabase db = Database::connection(dataFolder(), DbFile::Main, &error);
            QVERIFY2(db.isOpen(), qPrintable(error));
            QSqlQuery q(db);
            QVERIFY(q.exec("INSERT INTO khb (gsmc, gsmczmjc) VALUES ('北京鑫源科技', 'BJZYKJ')"));
            QVERIFY(q.exec("PRAGMA user_version") && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        Database::closeAll();
        const QString pdf = home().filePath("测试页.pdf");
        const Run r = run(program(), {"--print-test-page", pdf}, noDisplay(home().path(), home().filePath("data")), 60000);
        QVERIFY2(r.finished && r.code == 0, qPrintable(QString::number(r.code) + ": " + r.err));
        {
            QSqlQuery q(Database::connection(dataFolder(), DbFile::Main));
            QVERIFY(q.exec("SELECT gsmczmjc FROM khb WHERE gsmc = '北京鑫源科技'") && q.next());
            QCOMPARE(q.value(0).toString(), QString("BJXYKJ"));
        }
        Database::closeAll();
    }

    // SIGTERM while a start-up message waits for its answer ends the program as
    // its exit does, never opening the main window: after the note that carries a
    // read-only portable folder over (the start-up would go on) with 128 + 15, as a
    // started program ends; after the question a damaged file asks (the start-up
    // ends, as on "否") with 1.
    void signalEndsStartupMessage_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("portable-folder note") << true << 128 + SIGTERM;
        QTest::newRow("damaged database question") << false << 1;
    }
    void signalEndsStartupMessage()
    {
        QFETCH(bool, portable);
        QFETCH(int, exitCode);
        QString started = program();
        std::unique_ptr<ReadOnlyFolder> locked;
        const QString db = QDir(dataFolder()).filePath("vesksjk.mdb");
        if (portable) {
            const QString exeFolder = home().filePath("portable");
            QVERIFY(QDir().mkpath(exeFolder));
            started = QDir(exeFolder).filePath("waybill-printer");
            QVERIFY(QFile::copy(program(), started));
            QString error;
            QVERIFY2(Database::connection(exeFolder, DbFile::Main, &error).isOpen(), qPrintable(error));
            Database::closeAll();
            locked = std::make_unique<ReadOnlyFolder>(exeFolder);
            if (!locked->holds())
                QSKIP("the folder could not be made read-only");
        } else {
            QVERIFY(writeDamagedDatabase(db));
        }
        QProcessEnvironment env = noDisplay(home().path(), home().filePath("data"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(started, {});
        QVERIFY(p.waitForStarted(5000));
        // The note follows the copy; the question comes before anything is written.
        QDeadlineTimer deadline(15000);
        while (portable && !QFileInfo::exists(db) && p.state() == QProcess::Running && !deadline.hasExpired())
            p.waitForFinished(20);
        p.waitForFinished(1500); // the message is up
        QVERIFY2(p.state() == QProcess::Running, qPrintable(p.readAllStandardError()));
        QDeadlineTimer ended(5000);
        p.terminate();
        const bool finished = p.waitForFinished(5000);
        if (!finished) {
            p.kill();
            p.waitForFinished(5000);
        }
        QVERIFY2(finished && !ended.hasExpired(), "the program did not end on SIGTERM");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), exitCode);
    }
};

QTEST_GUILESS_MAIN(TestTerminalOptions)
#include "test_terminaloptions.moc"
