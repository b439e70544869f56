#include "platform/testing/spoolplatform.h"
#include "printing/printrun.h"
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace mq;
using Answer = ScriptedPrintSystem::Answer;

namespace {

// Prints three pages, as one run (one job of them all) or each handed over on
// its own, and ends the job.
void printThreePages(Printer &pr, bool asRun)
{
    std::optional<PrintRun> run;
    if (asRun)
        run.emplace(pr);
    for (const char *text : {"一", "二", "三"}) {
        pr.print(QString::fromUtf8(text));
        pr.newPage();
    }
    pr.endDoc();
}

} // namespace

// What a run is told of its job at its end: the print system took it, or the one
// message of what failed and where the pages lie, never both, never twice.
class TestHandOver : public QObject {
    Q_OBJECT

private slots:
    void theEndOfAJobSaysWhatBecameOfIt_data()
    {
        QTest::addColumn<bool>("asRun");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("patienceMs");
        QTest::addColumn<int>("saved"); // PDF files the failed pages are in
        const QString refused = "Destination \"q\" is not accepting jobs.";
        const QString unreachable = "无法连接打印服务 /run/cups/cups.sock：Connection refused";
        QTest::newRow("taken") << true << int(Answer::Take) << QString() << 60000 << 0;
        QTest::newRow("taken, page by page") << false << int(Answer::Take) << QString() << 60000 << 0;
        QTest::newRow("refused") << true << int(Answer::Refuse) << refused << 60000 << 1;
        QTest::newRow("unreachable") << true << int(Answer::Unreachable) << unreachable << 60000 << 1;
        // Each of the three pages waits its patience: one after another, all saved.
        QTest::newRow("hangs, page by page") << false << int(Answer::Hang) << "打印服务长时间没有回应" << 300 << 3;
        QTest::newRow("hangs") << true << int(Answer::Hang) << "打印服务长时间没有回应" << 300 << 1;
    }

    void theEndOfAJobSaysWhatBecameOfIt()
    {
        QFETCH(bool, asRun);
        QFETCH(int, answer);
        QFETCH(QString, reason);
        QFETCH(int, patienceMs);
        QFETCH(int, saved);
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.realPrinter().queue().setSubmitPatienceMs(patienceMs);
        for (int page = 0; page < 3; ++page)
            p.system().script({{Answer(answer), reason, 0}});
        printThreePages(p.printer(), asRun);

        int ticks = 0; // the event loop runs while the job is waited for
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(20);
        QElapsedTimer t;
        t.start();
        const Printer::HandOver h = p.printer().awaitHandOver();
        const qint64 waited = t.elapsed();
        timer.stop();

        QVERIFY(p.scripted().shown.isEmpty()); // nothing told while waiting
        QCOMPARE(p.savedPdfs().size(), saved);
        if (saved == 0) {
            QVERIFY(h.taken);
            QVERIFY(h.failure.isEmpty());
            QCOMPARE(p.system().taken().size(), asRun ? 1 : 3);
        } else {
            QVERIFY(!h.taken);
            QVERIFY2(h.failure.contains("测试打印机") && h.failure.contains(reason), qPrintable(h.failure));
            for (const QString &pdf : p.savedPdfs())
                QVERIFY2(h.failure.contains(QDir::toNativeSeparators(QDir(p.outputFolder()).filePath(pdf))),
                         qPrintable(h.failure));
            QVERIFY(p.system().taken().isEmpty());
        }
        // Within the queue's bound: its patience for each page behind the other, and
        // the margin of the wait.
        QVERIFY2(waited <= (answer == int(Answer::Hang) ? saved * patienceMs + 2000 : 2000),
                 qPrintable(QString::number(waited)));
        if (answer == int(Answer::Hang))
            QVERIFY(ticks > 0);
        // The notice handler does not tell it a second time.
        QTest::qWait(100);
        QVERIFY(p.scripted().shown.isEmpty());
        p.system().release();
    }

    // A print service call that does not keep to the queue's bound: the wait gives
    // up a little after it, says where the pages will be, and the page's failure
    // when it comes at last is not told a second time.
    void aWaitThatRunsOutSaysWhereThePagesWillBe()
    {
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        const auto released = qScopeGuard([&] { p.system().release(); }); // also when a check fails
        p.realPrinter().queue().setSubmitPatienceMs(200);
        p.system().script({{Answer::HangPastPatience, "停止接收", 0}});
        printThreePages(p.printer(), true);
        QElapsedTimer t;
        t.start();
        const Printer::HandOver h = p.printer().awaitHandOver();
        QVERIFY2(t.elapsed() >= 200 && t.elapsed() <= 200 + 2000 + 1000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!h.taken);
        QVERIFY2(h.failure.contains("打印服务没有及时回应") && h.failure.contains("测试打印机") &&
                     h.failure.contains(QDir::toNativeSeparators(p.outputFolder())),
                 qPrintable(h.failure));
        QVERIFY(p.savedPdfs().isEmpty());
        p.system().release();
        QTRY_COMPARE(p.savedPdfs().size(), 1);
        QTest::qWait(50);
        QVERIFY(p.scripted().shown.isEmpty());
    }

    // A failure told already (the event loop ran between the job's end and the
    // question) is not told again; the job still counts as not taken.
    void aFailureToldBeforeIsNotToldAgain()
    {
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.system().script({{Answer::Refuse, "停止接收", 0}});
        printThreePages(p.printer(), true);
        QTRY_COMPARE(p.scripted().shown.size(), 1);
        const Printer::HandOver h = p.printer().awaitHandOver();
        QVERIFY(!h.taken);
        QVERIFY(h.failure.isEmpty());
        QTest::qWait(50);
        QCOMPARE(p.scripted().shown.size(), 1);
    }

    // A failure of an earlier job is the notice handler's, also when it comes while
    // a later job is waited for; the later job's own answer stands alone.
    void anEarlierJobsFailureIsToldOnItsOwn()
    {
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.system().script({{Answer::Refuse, "停止接收", 0}, {Answer::Take, {}, 0}});
        Printer &pr = p.printer();
        pr.print("甲");
        pr.endDoc(); // a press of its own, nobody waits for it
        printThreePages(pr, true);
        const Printer::HandOver h = pr.awaitHandOver();
        QVERIFY(h.taken);
        QVERIFY(h.failure.isEmpty());
        QTRY_COMPARE(p.scripted().shown.size(), 1);
        QVERIFY(p.scripted().shown.first().message.text.contains("停止接收"));
        QCOMPARE(p.system().taken().size(), 1);
    }

    // Output to a PDF file is taken at once: nothing goes to the print system.
    void aJobToPdfIsTakenAtOnce()
    {
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.realPrinter().setForcePdf(true);
        printThreePages(p.printer(), true);
        const Printer::HandOver h = p.printer().awaitHandOver();
        QVERIFY(h.taken);
        QVERIFY(h.failure.isEmpty());
        QCOMPARE(p.savedPdfs().size(), 1);
        QVERIFY(p.system().seen().isEmpty());
    }
};

QTEST_MAIN(TestHandOver)
#include "test_handover.moc"
