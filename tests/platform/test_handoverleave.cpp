#include "platform/testing/spoolplatform.h"
#include "printing/printrun.h"
#include "support/pdftext.h"
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace mq;
using namespace mq::test;
using Answer = ScriptedPrintSystem::Answer;

namespace {

// Three pages as one run (one job of them all), the job ended.
void printRun(Printer &pr)
{
    PrintRun run(pr);
    for (const char *text : {"一", "二", "三"}) {
        pr.print(QString::fromUtf8(text));
        pr.newPage();
    }
    pr.endDoc();
}

} // namespace

// The user stops waiting for the print system ("不再等待"): the job's pages are
// kept as a PDF file at once and the failure names it; whatever the print system
// does with them afterwards adds no message and no second copy.
class TestHandOverLeave : public QObject {
    Q_OBJECT

private slots:
    void leavingKeepsThePagesOnceAndTellsOnce_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("patienceMs");
        QTest::addColumn<bool>("behindAnother"); // a page of an earlier job holds the queue
        QTest::addColumn<bool>("printsLater");   // the print system takes the run's page after all
        // The run's page is being handed over: it cannot be taken back.
        QTest::newRow("under way, taken later") << int(Answer::Hang) << 60000 << false << true;
        QTest::newRow("under way, refused later") << int(Answer::HangPastPatience) << 60000 << false << false;
        QTest::newRow("under way, given up on later") << int(Answer::Hang) << 1500 << false << false;
        // The run's page waits behind another: it is taken out of the queue.
        QTest::newRow("not begun") << int(Answer::Hang) << 60000 << true << false;
    }
    void leavingKeepsThePagesOnceAndTellsOnce()
    {
        QFETCH(int, answer);
        QFETCH(int, patienceMs);
        QFETCH(bool, behindAnother);
        QFETCH(bool, printsLater);
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        const auto released = qScopeGuard([&] { p.system().release(); }); // also when a check fails
        p.realPrinter().queue().setSubmitPatienceMs(patienceMs);
        Printer &pr = p.printer();
        p.system().script({{Answer(answer), "停止接收", 0}}); // the first page handed over
        if (behindAnother) {
            pr.print("甲");
            pr.endDoc(); // a press of its own, nobody waits for it
        }
        printRun(pr);

        QString waitedFor;
        QElapsedTimer t;
        t.start();
        Printer::HandOverWait wait;
        wait.begins = [&](const QString &printer) { waitedFor = printer; };
        wait.leave = [&] { return t.elapsed() >= 200; };
        const Printer::HandOver h = pr.awaitHandOver(wait);
        const qint64 waited = t.elapsed();

        QCOMPARE(waitedFor, QString("测试打印机"));
        QVERIFY2(waited < 1000, qPrintable(QString::number(waited))); // left at once
        QVERIFY(!h.taken);
        QCOMPARE(p.savedPdfs().size(), 1);
        const QString saved = QDir(p.outputFolder()).filePath(p.savedPdfs().first());
        QVERIFY2(h.failure.contains("测试打印机") && h.failure.contains(QDir::toNativeSeparators(saved)),
                 qPrintable(h.failure));
        // Said where the page may still print, and only there.
        QCOMPARE(h.failure.contains("仍会打印"), !behindAnother);
        const PdfText pages = readPdfWords(saved);
        QVERIFY2(pages.error.isEmpty(), qPrintable(pages.error));
        QCOMPARE(pages.pages.size(), 3);
        QVERIFY(pages.find("三"));
        QVERIFY(p.scripted().shown.isEmpty());

        // The print system answers at last (or the queue gives up on it).
        if (patienceMs >= 60000)
            p.system().release();
        QTRY_VERIFY_WITH_TIMEOUT(p.system().hanging() == 0, 5000);
        QTest::qWait(300);
        QVERIFY(p.scripted().shown.isEmpty());
        QCOMPARE(p.savedPdfs().size(), 1);
        // A page taken out of the queue is never handed over.
        QCOMPARE(p.system().seen().size(), 1);
        QCOMPARE(p.system().taken().size(), printsLater || behindAnother ? 1 : 0);
    }
};

QTEST_MAIN(TestHandOverLeave)
#include "test_handoverleave.moc"
