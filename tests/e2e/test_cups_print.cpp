#include "app/dyjsz.h"
#include "records/database.h"
#include "platform/terminationsignals.h"
#include "support/pageink.h"
#include "support/pdftext.h"
#include "support/privatecupsd.h"
#include "platform/testing/spoolplatform.h"
#include "support/windowtest.h"
#include "e2e/printcases.h"
#include "envelopes/envelopefixture.h"
#include "labels/labelfixture.h"
#include "support/windows/windowfixture.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstdio>

using namespace mq;
using namespace mq::test;

namespace {

QStringList titles(const QList<CompletedJob> &jobs)
{
    QStringList out;
    for (const CompletedJob &j : jobs)
        out << j.title;
    return out;
}

// Pages the printer received on `device` (the PostScript CUPS made of its jobs).
int pagesOnDevice(const QString &device)
{
    QFile f(device);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    int pages = 0;
    while (!f.atEnd())
        if (f.readLine().startsWith("%%Page: "))
            ++pages;
    return pages;
}

// A CUPS server of the test's own and the program printing to its default queue.
struct ProgramOnCups {
    PrivateCupsd cupsd;
    QTemporaryDir dir;
    SpoolPlatform p{dir.path(), SpoolPlatform::System::Cups};
    QString error()
    {
        if (!cupsd.error().isEmpty())
            return cupsd.error();
        return p.printer().deviceName() == cupsd.queue()
                   ? QString()
                   : QStringLiteral("the program does not print to ") + cupsd.queue();
    }
};

// Messages that say output did not reach the printer.
int notDelivered(const ScriptedDialogs &dialogs)
{
    return int(std::count_if(dialogs.shown.cbegin(), dialogs.shown.cend(),
                             [](const ShownMessage &s) { return s.message.text.contains("没有送到"); }));
}

// The child process of the signal test: the program's own end, as main() has it,
// after one STO waybill printed from a window that stays open.
int printThenWaitForTheEnd(const QString &folder, bool toPdf)
{
    endEventLoopsOnTerminationSignals();
    {
        SpoolPlatform p(folder, SpoolPlatform::System::Cups);
        p.realPrinter().setForcePdf(toPdf);
        const std::unique_ptr<FormWindow> sto = openWindow(p, "stkd");
        FormWindow &w = *sto;
        click(w, "Command3");
        std::printf("printed\n");
        std::fflush(stdout);
        QApplication::exec();
        Database::closeAll();
    }
    return 0;
}

} // namespace

// The real printer layer against a CUPS server of the test's own.
class TestCupsPrint : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Database::closeAll(); }

    // An STO waybill and the test letter each reach the print system as a job
    // titled with the window's caption, and complete while the program runs.
    void waybillAndTestLetterReachThePrintServer()
    {
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        QCOMPARE(p.printer().deviceName(), cupsd.queue());
        QElapsedTimer pressed;
        {
            const std::unique_ptr<FormWindow> sto = openWindow(p, "stkd");
            FormWindow &w = *sto;
            pressed.start();
            click(w, "Command3");
            QTRY_COMPARE_WITH_TIMEOUT(cupsd.completedJobs().size(), 1, 10000);
            qInfo("press to job completed: %lld ms", pressed.elapsed());
        }
        {
            dyjsz w(p);
            w.show();
            QCoreApplication::processEvents();
            click(w, "Command2"); // 打印测试
        }
        QTRY_COMPARE_WITH_TIMEOUT(cupsd.completedJobs().size(), 2, 10000);
        QCOMPARE(titles(cupsd.completedJobs()), (QStringList{"申通快递", "打印机设置"}));
        QVERIFY(p.scripted().shown.isEmpty());
        QVERIFY(p.savedPdfs().isEmpty());
    }

    // A queue that does not accept jobs: the page is saved and the user told
    // why, in the queue's own words.
    void aRefusingQueueSavesThePageAndTells()
    {
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        QCOMPARE(p.printer().deviceName(), cupsd.queue());
        QVERIFY2(cupsd.admin("cupsreject", {"-r", "纸张卡住", cupsd.queue()}), qPrintable(cupsd.error()));
        const std::unique_ptr<FormWindow> sto = openWindow(p, "stkd");
        FormWindow &w = *sto;
        click(w, "Command3");
        QTRY_COMPARE_WITH_TIMEOUT(p.scripted().shown.size(), 1, 10000);
        const QString text = p.scripted().shown.first().message.text;
        QVERIFY2(text.contains(cupsd.queue()) && text.contains("不接受打印任务") && text.contains("纸张卡住"),
                 qPrintable(text));
        QCOMPARE(p.savedPdfs().size(), 1);
        QVERIFY2(text.contains(p.savedPdfs().first()), qPrintable(text));
        QVERIFY(cupsd.completedJobs().isEmpty());
    }

    // A stopped printer takes the page and holds it: the user is told that it
    // waits, and it prints once the printer is started again.
    void aStoppedPrinterHoldsThePageAndTells()
    {
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        QVERIFY2(cupsd.admin("cupsdisable", {"-r", "缺纸", cupsd.queue()}), qPrintable(cupsd.error()));
        printSto(p);
        QTRY_COMPARE_WITH_TIMEOUT(p.scripted().shown.size(), 1, 10000);
        const QString text = p.scripted().shown.first().message.text;
        QVERIFY2(text.contains(cupsd.queue()) && text.contains("已停止") && text.contains("缺纸") &&
                     text.contains("重新启动后"),
                 qPrintable(text));
        QVERIFY(p.savedPdfs().isEmpty());
        QVERIFY(cupsd.completedJobs().isEmpty());
        QVERIFY2(cupsd.admin("cupsenable", {cupsd.queue()}), qPrintable(cupsd.error()));
        QTRY_COMPARE_WITH_TIMEOUT(titles(cupsd.completedJobs()), QStringList{"申通快递"}, 20000);
    }

    // The default printer is the system's at each job: a change is followed, and
    // a printer deleted meanwhile is noticed at the next job.
    void theSystemsDefaultPrinterIsFollowed()
    {
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        printSto(p);
        QTRY_COMPARE_WITH_TIMEOUT(cupsd.completedJobs(cupsd.queue()).size(), 1, 20000);
        QVERIFY2(cupsd.admin("lpadmin", {"-d", "mq-letter"}), qPrintable(cupsd.error()));
        printSto(p);
        QTRY_COMPARE_WITH_TIMEOUT(cupsd.completedJobs("mq-letter").size(), 1, 20000);
        QCOMPARE(cupsd.completedJobs(cupsd.queue()).size(), 1);
        // The very first page after the change is drawn for the new queue's paper.
        const PageInk letter = inkOfFirstPage(cupsd.deviceFile("mq-letter"));
        QVERIFY2(letter.error.isEmpty(), qPrintable(letter.error));
        QVERIFY2(qAbs(letter.pagePt.width() - 612) <= 1.5 && qAbs(letter.pagePt.height() - 792) <= 1.5,
                 qPrintable(QString("%1 x %2").arg(letter.pagePt.width()).arg(letter.pagePt.height())));
        QVERIFY2(cupsd.admin("lpadmin", {"-x", "mq-letter"}), qPrintable(cupsd.error()));
        printSto(p);
        QTRY_COMPARE_WITH_TIMEOUT(p.scripted().shown.size(), 1, 10000);
        const QString text = p.scripted().shown.first().message.text;
        // The queue is gone: the message names the default printer, and why.
        QVERIFY2(text.contains("默认打印机"), qPrintable(text));
        QVERIFY2(!text.contains("“”"), qPrintable(text));
        QCOMPARE(p.savedPdfs().size(), 1);
        QVERIFY(p.scripted().shown.size() == 1);
    }

    // A print service that starts after the program: the press before it is kept
    // as a PDF and told; the first press after it prints, in the same window.
    void aServerStartedLaterIsPrintedToAtTheNextPress()
    {
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        cupsd.stop();
        QTemporaryDir dir;
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        const std::unique_ptr<FormWindow> sto = openWindow(p, "stkd");
        FormWindow &w = *sto;
        click(w, "Command3");
        QTRY_VERIFY_WITH_TIMEOUT(!p.scripted().shown.isEmpty(), 10000);
        const QString told = p.scripted().shown.first().message.text;
        QVERIFY2(told.contains("打印服务没有运行") && told.contains("PDF"), qPrintable(told));
        QVERIFY2(cupsd.start(), qPrintable(cupsd.error()));
        const qsizetype toldBefore = p.scripted().shown.size();
        click(w, "Command3");
        QTRY_COMPARE_WITH_TIMEOUT(titles(cupsd.completedJobs()), QStringList{"申通快递"}, 20000);
        QCOMPARE(p.scripted().shown.size(), toldBefore);
    }

    // A server that hangs holds up nothing; once it answers the page prints.
    void aHangingServerHoldsUpNothing()
    {
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        QCOMPARE(p.printer().deviceName(), cupsd.queue());
        const std::unique_ptr<FormWindow> sto = openWindow(p, "stkd");
        FormWindow &w = *sto;
        cupsd.freeze(true);
        QElapsedTimer t;
        t.start();
        click(w, "Command3");
        const qint64 press = t.elapsed();
        qInfo("press to return with a hanging server: %lld ms", press);
        QVERIFY2(press < 500, qPrintable(QString::number(press)));
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(20);
        QTRY_VERIFY(ticks >= 25); // half a second of a running event loop
        cupsd.freeze(false);
        QTRY_COMPARE_WITH_TIMEOUT(cupsd.completedJobs().size(), 1, 10000);
        QVERIFY(p.scripted().shown.isEmpty());
    }

    // A server that hangs for good is given up on within the bound: one message,
    // the page saved. (The bound is shortened here; the program's is 60 s.)
    void aServerThatHangsIsGivenUpOnWithinTheBound()
    {
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        constexpr int kBoundMs = 3000;
        p.realPrinter().queue().setSubmitPatienceMs(kBoundMs);
        QCOMPARE(p.printer().deviceName(), cupsd.queue());
        const std::unique_ptr<FormWindow> sto = openWindow(p, "stkd");
        FormWindow &w = *sto;
        cupsd.freeze(true);
        QElapsedTimer t;
        t.start();
        click(w, "Command3");
        QTRY_COMPARE_WITH_TIMEOUT(p.scripted().shown.size(), 1, 3 * kBoundMs);
        const qint64 told = t.elapsed();
        qInfo("press to saved and told with a hanging server: %lld ms (bound %d ms)", told, kBoundMs);
        QVERIFY2(told >= kBoundMs - 100 && told <= kBoundMs + 1000, qPrintable(QString::number(told)));
        const QString text = p.scripted().shown.first().message.text;
        QVERIFY2(text.contains("打印服务长时间没有回应"), qPrintable(text));
        QCOMPARE(p.savedPdfs().size(), 1);
        QTest::qWait(kBoundMs); // the status question behind it adds no second message
        QCOMPARE(p.scripted().shown.size(), 1);
        cupsd.freeze(false);
    }

    // The three sheets of a label print (61 customers) reach the printer as one
    // job of three pages, titled with the window's caption: nothing of another
    // job can come between them.
    void aLabelPrintIsOneJob()
    {
        ProgramOnCups on;
        QVERIFY2(on.error().isEmpty(), qPrintable(on.error()));
        PrivateCupsd &cupsd = on.cupsd;
        SpoolPlatform &p = on.p;
        seedLabelCustomers(p.programFolder(), 61);
        printAnyway(p.scripted());
        const std::unique_ptr<FormWindow> w = openWindow(p, "bqdy");
        w->setText("Text136", "3");
        click(*w, "Command5"); // 打印
        QTRY_COMPARE_WITH_TIMEOUT(cupsd.completedJobs().size(), 1, 20000);
        QCOMPARE(titles(cupsd.completedJobs()), QStringList{w->windowTitle()});
        QCOMPARE(pagesOnDevice(cupsd.deviceFile(cupsd.queue())), 3);
        QTest::qWait(500);
        QCOMPARE(cupsd.completedJobs().size(), 1);
        QCOMPARE(notDelivered(p.scripted()), 0);
        QVERIFY(p.savedPdfs().isEmpty());
    }

    // An envelope run the server does not take (it hangs past the bound) is one
    // message and one PDF holding every envelope of the run.
    void anEnvelopeRunAHangingServerDoesNotTakeIsOneMessageAndOnePdf()
    {
        ProgramOnCups on;
        QVERIFY2(on.error().isEmpty(), qPrintable(on.error()));
        PrivateCupsd &cupsd = on.cupsd;
        SpoolPlatform &p = on.p;
        constexpr int kBoundMs = 3000; // the program's is 60 s
        p.realPrinter().queue().setSubmitPatienceMs(kBoundMs);
        QVERIFY(seedSecondDatabase(p.programFolder()));
        printAnyway(p.scripted());
        const std::unique_ptr<FormWindow> w = openWindow(p, "fivetolm");
        cupsd.freeze(true);
        p.scripted().answers.push_back(MsgResult::Yes); // 你将打印数据库中所有的客户
        click(*w, QString::fromLatin1(buttonsOf(EnvelopeKind::C5).run));
        QTRY_COMPARE_WITH_TIMEOUT(notDelivered(p.scripted()), 1, 3 * kBoundMs);
        QTest::qWait(kBoundMs); // nothing more of the run follows
        QCOMPARE(notDelivered(p.scripted()), 1);
        QCOMPARE(p.savedPdfs().size(), 1);
        const QString saved = p.savedPdfs().first();
        const auto told = std::find_if(p.scripted().shown.cbegin(), p.scripted().shown.cend(),
                                       [](const ShownMessage &s) { return s.message.text.contains("没有送到"); });
        QVERIFY2(told->message.text.contains(saved) && told->message.text.contains("打印服务长时间没有回应"),
                 qPrintable(told->message.text));
        const PdfText t = readPdfWords(QDir(p.outputFolder()).filePath(saved));
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), kCustomers.size());
        for (int i = 0; i < kCustomers.size(); ++i) {
            const PdfWord *company = t.find(kCustomers[i].gsmc);
            QVERIFY2(company && company->page == i + 1, qPrintable(kCustomers[i].gsmc));
        }
        cupsd.freeze(false);
    }

    // Program end while the server hangs: at most 3 s, and the saved page is
    // named at the next start.
    void programEndWithAHangingServer()
    {
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        QElapsedTimer t;
        {
            SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
            QCOMPARE(p.printer().deviceName(), cupsd.queue());
            cupsd.freeze(true);
            printSto(p);
            t.start();
        }
        const qint64 end = t.elapsed();
        qInfo("program end with a hanging server: %lld ms", end);
        QVERIFY2(end <= 3300, qPrintable(QString::number(end))); // 3 s, and a little for a loaded machine
        cupsd.freeze(false);
        SpoolPlatform next(dir.path(), SpoolPlatform::System::Cups);
        QCOMPARE(next.savedPdfs().size(), 1);
        QTRY_COMPARE(next.scripted().shown.size(), 1);
        const QString text = next.scripted().shown.first().message.text;
        QVERIFY2(text.startsWith("上次退出时") && text.contains(next.savedPdfs().first()), qPrintable(text));
    }

    // SIGTERM right after a print (as at logout): the waybill is delivered, on
    // the printer and, without one, in its PDF file.
    void aSignalEndsTheProgramWithTheWaybillDelivered_data()
    {
        QTest::addColumn<bool>("toPdf");
        QTest::newRow("printer") << false;
        QTest::newRow("pdf") << true;
    }

    void aSignalEndsTheProgramWithTheWaybillDelivered()
    {
        QFETCH(bool, toPdf);
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MQ_SIGNAL_CHILD", dir.path());
        env.insert("MQ_SIGNAL_CHILD_PDF", toPdf ? "1" : "0");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || (child.waitForReadyRead(100) && child.canReadLine()), 30000);
        QCOMPARE(child.readLine().trimmed(), QByteArray("printed"));
        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY(child.waitForFinished(15000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        if (toPdf) {
            const QDir out(QDir(dir.path()).filePath("打印输出"));
            const QStringList pdfs = out.entryList({"*.pdf"}, QDir::Files);
            QCOMPARE(pdfs.size(), 1);
            const PdfText t = readPdfWords(out.filePath(pdfs.first()));
            QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
            QCOMPARE(t.pages.size(), 1);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(titles(cupsd.completedJobs()), QStringList{"申通快递"}, 10000);
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString childFolder = qEnvironmentVariable("MQ_SIGNAL_CHILD");
    if (!childFolder.isEmpty())
        return printThenWaitForTheEnd(childFolder, qEnvironmentVariable("MQ_SIGNAL_CHILD_PDF") == "1");
    TestCupsPrint t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_cups_print.moc"
