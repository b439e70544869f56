#include "platform/terminationsignals.h"
#include "records/database.h"
#include "support/pdftext.h"
#include "support/privatecupsd.h"
#include "platform/testing/spoolplatform.h"
#include "e2e/printcases.h"
#include "envelopes/envelopefixture.h"
#include "labels/labelfixture.h"
#include "support/runwindow.h"
#include "support/windows/windowfixture.h"
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>
#include <csignal>
#include <cstdio>

using namespace mq;
using namespace mq::test;

namespace {

// The envelope run, the label print and the batch of copies, each as its window
// starts it; the question before it, if any, answered yes.
struct RunButton {
    const char *form;
    QString button;
    bool asks;
};

const QList<RunButton> &runs()
{
    static const QList<RunButton> all{
        {"fivetolm", QString::fromLatin1(buttonsOf(EnvelopeKind::C5).run), true},
        {"fivetolm", QString::fromLatin1(buttonsOf(EnvelopeKind::C5).run), true}, // the same run again
        {"bqdy", QStringLiteral("Command5"), false},
        {"pldy", QStringLiteral("Command1"), true},
    };
    return all;
}

// The customers of the envelope run and the label print (the second database), and
// the sender and customers of the batch of copies (the main one).
bool seedAll(const QString &folder)
{
    if (!seedSecondDatabase(folder))
        return false;
    seedSheet(folder, 3);
    return true;
}

QStringList textsOf(const QList<ShownMessage> &shown, qsizetype from)
{
    QStringList out;
    for (qsizetype i = from; i < shown.size(); ++i)
        out << shown[i].message.text;
    return out;
}

// The wait for the print server as the window shows it, if it shows now.
QWidget *handOverWait()
{
    return shownRunWindow(QStringLiteral("不再等待"));
}

// The child process of the signal test: an envelope run whose hand-over waits for
// a server that hangs, the program ending (SIGTERM, as at logout) meanwhile.
// Says "waiting" once the wait shows, and at the end of the press how many
// messages followed the question before the run.
int runThenEndWhileWaiting(const QString &folder)
{
    endEventLoopsOnTerminationSignals();
    {
        SpoolPlatform p(folder, SpoolPlatform::System::Cups);
        printAnyway(p.scripted());
        const std::unique_ptr<FormWindow> w = openWindow(p, "fivetolm");
        bool said = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!said && handOverWait()) {
                said = true;
                std::printf("waiting\n");
                std::fflush(stdout);
            }
        });
        watch.start(50);
        // The window knows the printer; the test stops the server, then says go.
        std::printf("%s\n", qPrintable(p.printer().deviceName()));
        std::fflush(stdout);
        char line[16] = {};
        if (!std::fgets(line, sizeof line, stdin))
            return 1;
        p.scripted().answers.push_back(MsgResult::Yes); // 你将打印数据库中所有的客户
        click(*w, QString::fromLatin1(buttonsOf(EnvelopeKind::C5).run));
        std::printf("told %d\n", int(p.scripted().shown.size()) - 1);
        std::fflush(stdout);
    }
    Database::closeAll();
    return 0;
}

} // namespace

// Runs against a CUPS server of the test's own that is not running or hangs: no
// run says "打印结束" unless a printer took its job, every run says that nothing
// reached a printer and where its pages are, and the wait for a server that
// hangs shows whom it waits for and can be left.
class TestPrintServerRuns : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Database::closeAll(); }

    // Every run of the program's run (two envelope runs, a label print, a batch
    // of copies) tells it alike, not only the first: one message that names the
    // PDF file and its folder, never "打印结束".
    void everyRunWithoutTheServerTellsThatNothingReachedAPrinter_data()
    {
        QTest::addColumn<bool>("stoppedBeforeStart");
        QTest::newRow("stopped before the program started") << true;
        QTest::newRow("stopped after the windows opened") << false;
    }
    void everyRunWithoutTheServerTellsThatNothingReachedAPrinter()
    {
        QFETCH(bool, stoppedBeforeStart);
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        if (stoppedBeforeStart)
            cupsd.stop();
        QTemporaryDir dir;
        QVERIFY(seedAll(dir.path()));
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        printAnyway(p.scripted());
        std::map<QString, std::unique_ptr<FormWindow>> windows;
        for (const RunButton &r : runs()) {
            std::unique_ptr<FormWindow> &w = windows[QString::fromLatin1(r.form)];
            if (!w)
                w = openWindow(p, QString::fromLatin1(r.form));
            QVERIFY2(w, r.form);
        }
        if (!stoppedBeforeStart) {
            QCOMPARE(p.printer().deviceName(), cupsd.queue()); // the windows know the printer
            cupsd.stop();
        }

        for (const RunButton &r : runs()) {
            const QString form = QString::fromLatin1(r.form);
            const qsizetype before = p.scripted().shown.size();
            const QStringList pdfsBefore = p.savedPdfs();
            if (r.asks)
                p.scripted().answers.push_back(MsgResult::Yes);
            click(*windows[form], r.button);
            QTest::qWait(300); // nothing follows later
            const QStringList told = textsOf(p.scripted().shown, before);
            QVERIFY2(!told.isEmpty(), r.form);
            for (const QString &text : told)
                QVERIFY2(!text.contains("打印结束"), qPrintable(form + ": " + text));
            const QStringList noPrinter = told.filter("没有送到打印机");
            QVERIFY2(noPrinter.size() == 1, qPrintable(form + ": " + told.join(" | ")));
            const QString &end = noPrinter.first();
            QVERIFY2(end.contains("打印服务没有运行"), qPrintable(end));
            QVERIFY2(end.contains(QDir::toNativeSeparators(p.outputFolder())), qPrintable(end));
            // The run's one PDF file, named in the message.
            const QStringList pdfs = p.savedPdfs();
            QCOMPARE(pdfs.size(), pdfsBefore.size() + 1);
            QString added;
            for (const QString &f : pdfs)
                if (!pdfsBefore.contains(f))
                    added = f;
            QVERIFY2(end.contains(added), qPrintable(end + " / " + added));
            const PdfText pages = readPdfWords(QDir(p.outputFolder()).filePath(added));
            QVERIFY2(pages.error.isEmpty() && !pages.pages.isEmpty(), qPrintable(pages.error));
            // The question, if any, and the message.
            QCOMPARE(told.size(), r.asks ? 2 : 1);
        }
        QVERIFY(cupsd.start());
    }

    // The server hangs while the run's job is handed over: the window says whom it
    // waits for within a second and "不再等待" ends the wait at once, the pages kept
    // in the PDF file the message names. What the server does once it answers
    // again adds no message and no second file.
    void theWaitForAServerThatHangsCanBeLeft()
    {
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        QVERIFY(seedSecondDatabase(dir.path()));
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        QCOMPARE(p.printer().deviceName(), cupsd.queue());
        printAnyway(p.scripted());
        const std::unique_ptr<FormWindow> w = openWindow(p, "fivetolm");
        QVERIFY(w);

        QElapsedTimer t;
        qint64 shownAt = -1, clickedAt = -1;
        QString waitText, waitTitle;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget *wait = handOverWait();
            if (!wait || clickedAt >= 0)
                return;
            if (shownAt < 0) {
                shownAt = t.elapsed();
                waitText = wait->findChild<QLabel *>(QStringLiteral("Label1"))->text();
                waitTitle = wait->windowTitle();
                return; // the user reads it, then clicks
            }
            clickedAt = t.elapsed();
            QTest::mouseClick(wait->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        watch.start(50);

        cupsd.freeze(true);
        p.scripted().answers.push_back(MsgResult::Yes); // 你将打印数据库中所有的客户
        t.start();
        click(*w, QString::fromLatin1(buttonsOf(EnvelopeKind::C5).run));
        const qint64 pressed = t.elapsed();
        watch.stop();
        qInfo("wait shown after %lld ms, left at %lld ms, press returned after %lld ms", shownAt, clickedAt, pressed);

        QVERIFY2(shownAt >= 0 && shownAt <= 1000, qPrintable(QString::number(shownAt)));
        QVERIFY2(waitText.contains(QStringLiteral("打印机“%1”").arg(cupsd.queue())), qPrintable(waitText));
        // A title of its own, not the one of the window under it.
        QCOMPARE(waitTitle, QStringLiteral("正在等待打印机 – %1").arg(w->windowTitle()));
        QVERIFY2(pressed - clickedAt < 1000, qPrintable(QString::number(pressed - clickedAt))); // at once
        QVERIFY(pressed < 10000); // far from the 60 s bound

        const QStringList told = textsOf(p.scripted().shown, 0);
        for (const QString &text : told)
            QVERIFY2(!text.contains("打印结束"), qPrintable(text));
        const QStringList notSent = told.filter("没有送到打印机");
        QVERIFY2(notSent.size() == 1, qPrintable(told.join(" | ")));
        qInfo("told: %s", qPrintable(notSent.first()));
        QCOMPARE(p.savedPdfs().size(), 1);
        const QString saved = QDir(p.outputFolder()).filePath(p.savedPdfs().first());
        QVERIFY2(notSent.first().contains(QDir::toNativeSeparators(saved)), qPrintable(notSent.first()));
        const PdfText t2 = readPdfWords(saved);
        QVERIFY2(t2.error.isEmpty(), qPrintable(t2.error));
        QCOMPARE(t2.pages.size(), kCustomers.size());
        for (int i = 0; i < kCustomers.size(); ++i) {
            const PdfWord *company = t2.find(kCustomers[i].gsmc);
            QVERIFY2(company && company->page == i + 1, qPrintable(kCustomers[i].gsmc));
        }

        // The server answers again: whatever it does with the page under way, the
        // user hears nothing more and no second copy is kept.
        const qsizetype toldCount = p.scripted().shown.size();
        cupsd.freeze(false);
        QTest::qWait(3000);
        QCOMPARE(p.scripted().shown.size(), toldCount);
        QCOMPARE(p.savedPdfs().size(), 1);
    }

    // The program ends (SIGTERM) while the run's job waits for a server that
    // hangs: nothing is asked or told then, the run's pages are saved at the end
    // and named at the next start, once. Also when the signal reaches a program
    // the system has just stopped and goes on (a loaded machine); and where the
    // note cannot be written (a folder in its place), standard error names the
    // file and why.
    void theProgramsEndDuringTheWaitLosesNothingAndAsksNothing_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<bool>("folderForNote");
        QTest::newRow("SIGTERM") << false << false;
        QTest::newRow("SIGSTOP, SIGTERM, SIGCONT") << true << false;
        QTest::newRow("SIGTERM, a folder in the note's place") << false << true;
    }
    void theProgramsEndDuringTheWaitLosesNothingAndAsksNothing()
    {
        QFETCH(bool, stopped);
        QFETCH(bool, folderForNote);
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        QVERIFY(seedSecondDatabase(dir.path()));
        const QString noteFolder = QDir(dir.path()).filePath(QStringLiteral("打印输出/上次退出时未打印.txt"));
        if (folderForNote)
            QVERIFY(QDir().mkpath(noteFolder));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MQ_WAIT_CHILD", dir.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted(10000));
        QVERIFY(lineFromChild(child));
        QCOMPARE(child.readLine().trimmed(), cupsd.queue().toUtf8());
        cupsd.freeze(true);
        const auto thawed = qScopeGuard([&] { cupsd.freeze(false); });
        child.write("go\n");
        QVERIFY(lineFromChild(child));
        QCOMPARE(child.readLine().trimmed(), QByteArray("waiting"));
        const pid_t pid = pid_t(child.processId());
        if (stopped) {
            ::kill(pid, SIGSTOP);
            QTest::qWait(100);
            ::kill(pid, SIGTERM);
            QTest::qWait(300);
            ::kill(pid, SIGCONT);
        } else {
            ::kill(pid, SIGTERM);
        }
        QVERIFY(child.waitForFinished(15000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("told 0"));
        const QString err = QString::fromUtf8(child.readAllStandardError());

        // The next start names the run's file, and it holds every envelope.
        SpoolPlatform next(dir.path(), SpoolPlatform::System::Cups);
        QCOMPARE(next.savedPdfs().size(), 1);
        const QString saved = QDir(next.outputFolder()).filePath(next.savedPdfs().first());
        if (folderForNote) {
            QVERIFY2(err.contains(saved) && err.contains("已有同名的文件夹") && err.contains("上次退出时未打印.txt"),
                     qPrintable(err));
            QTest::qWait(100);
            QVERIFY(next.scripted().shown.isEmpty());
            QVERIFY(QFileInfo(noteFolder).isDir());
        } else {
            QTRY_COMPARE(next.scripted().shown.size(), 1);
            const QString text = next.scripted().shown.first().message.text;
            QVERIFY2(text.startsWith("上次退出时") && text.contains(next.savedPdfs().first()), qPrintable(text));
        }
        const PdfText pages = readPdfWords(saved);
        QVERIFY2(pages.error.isEmpty(), qPrintable(pages.error));
        QCOMPARE(pages.pages.size(), kCustomers.size());
        // Told once.
        SpoolPlatform again(dir.path(), SpoolPlatform::System::Cups);
        QTest::qWait(100);
        QVERIFY(again.scripted().shown.isEmpty());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString childFolder = qEnvironmentVariable("MQ_WAIT_CHILD");
    if (!childFolder.isEmpty())
        return runThenEndWhileWaiting(childFolder);
    TestPrintServerRuns t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "test_print_server_runs.moc"
