#include "records/database.h"
#include "platform/printqueue.h"
#include "printing/printrun.h"
#include "support/pdftext.h"
#include "platform/testing/spoolplatform.h"
#include "support/windowtest.h"
#include "e2e/printcases.h"
#include "support/windows/windowfixture.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace mq;
using namespace mq::test;
using Answer = ScriptedPrintSystem::Answer;

namespace {

// Presses "打印(&P)" on an open STO window and tells how long the press took.
qint64 pressPrint(FormWindow &w)
{
    QElapsedTimer t;
    t.start();
    click(w, "Command3");
    return t.elapsed();
}

PdfText wordsOf(const QByteArray &pdf)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("page.pdf"));
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return {{}, {}, "cannot write"};
    f.close();
    return readPdfWords(f.fileName());
}

} // namespace

// The real printer layer on a print system that takes, refuses, cannot be
// reached or hangs, as each case says.
class TestPrintSystem : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    void cleanup() { Database::closeAll(); }

    // A waybill reaches the printer when print is pressed: its page is handed
    // over at once, titled with the window's caption, drawn from the top left of
    // the printer's printable area.
    void aWaybillIsHandedOverWhenPrintIsPressed()
    {
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.system().setStatus({true, "窄边打印机", {}, QSizeF(595.28, 841.89), QMarginsF(18, 36, 18, 36)});
        const std::unique_ptr<FormWindow> sto = openWindow(p, "stkd");
        FormWindow &w = *sto;
        // The recipient's mobile, 180 mm from the left, runs past the 18 pt margin:
        // asked first, printed as the user says.
        p.scripted().choiceAnswers.push_back(QStringLiteral("仍然打印"));
        pressPrint(w);
        QTRY_COMPARE(p.system().taken().size(), 1);
        const Submission s = p.system().taken().first();
        QCOMPARE(s.printer, QString("窄边打印机"));
        QCOMPARE(s.title, QString("申通快递"));
        QTRY_VERIFY(!QFile::exists(s.file)); // the spool file goes once the printer has it
        QCOMPARE(p.scripted().told.size(), 1);
        const QString asked = p.scripted().told.first();
        QVERIFY2(asked.contains("“13900000000”") && asked.contains("仍要打印吗？"), qPrintable(asked));
        QVERIFY(p.savedPdfs().isEmpty());

        // The recipient contact of the fresh window's first customer lies at its
        // place on the form, moved by the printer's margins (18 pt, 36 pt).
        const PdfText t = wordsOf(p.system().takenPdfs().first());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);
        QVERIFY(!t.words.isEmpty());
        double minX = 1e9, minY = 1e9;
        for (const PdfWord &word : t.words) {
            minX = qMin(minX, word.xMin);
            minY = qMin(minY, word.yMin);
        }
        QVERIFY2(minX >= 18 && minY >= 36, qPrintable(QString("%1 %2").arg(minX).arg(minY)));
    }

    void positionsMoveByTheMargins()
    {
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.system().setStatus({true, "窄边打印机", {}, QSizeF(595.28, 841.89), QMarginsF(18, 36, 18, 36)});
        Printer &pr = p.printer();
        pr.setCurrentX(1671);
        pr.setCurrentY(1686);
        pr.setFontSize(20);
        pr.print("T");
        pr.newPage();
        QTRY_COMPARE(p.system().taken().size(), 1);
        const PdfText t = wordsOf(p.system().takenPdfs().first());
        const PdfWord *word = t.find("T");
        QVERIFY2(word, qPrintable(t.error));
        QVERIFY2(qAbs(word->xTwips() - (1671 + 360)) <= 3, qPrintable(QString::number(word->xTwips())));
        QVERIFY2(qAbs(word->yTwips() - (1686 + 720)) <= 3, qPrintable(QString::number(word->yTwips())));
        QCOMPARE(pr.scaleHeight(), 841.89 * 20 - 72 * 20);
    }

    // Each failure: the page lands in one PDF in 打印输出, and one message says
    // which printer, why, and where the file is.
    void aPageThePrinterDoesNotTakeIsSavedAndTold_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("patienceMs");
        QTest::newRow("refused") << int(Answer::Refuse) << "Destination \"q\" is not accepting jobs." << 60000;
        QTest::newRow("unreachable") << int(Answer::Unreachable) << "无法连接打印服务 /run/cups/cups.sock：Connection refused"
                                     << 60000;
        QTest::newRow("hangs past its patience") << int(Answer::Hang) << "打印服务长时间没有回应" << 300;
    }

    void aPageThePrinterDoesNotTakeIsSavedAndTold()
    {
        QFETCH(int, answer);
        QFETCH(QString, reason);
        QFETCH(int, patienceMs);
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.realPrinter().queue().setSubmitPatienceMs(patienceMs);
        p.system().script({{Answer(answer), reason, 0}});
        const std::unique_ptr<FormWindow> sto = openWindow(p, "stkd");
        FormWindow &w = *sto;
        pressPrint(w);
        QTRY_COMPARE(p.scripted().shown.size(), 1);
        QCOMPARE(p.savedPdfs().size(), 1);
        const ShownMessage &m = p.scripted().shown.first();
        QCOMPARE(m.message.title, QString("穆桥快递打印"));
        QVERIFY2(m.message.text.contains("测试打印机"), qPrintable(m.message.text));
        QVERIFY2(m.message.text.contains(reason), qPrintable(m.message.text));
        QVERIFY2(m.message.text.contains(p.savedPdfs().first()), qPrintable(m.message.text));
        const PdfText t = readPdfWords(QDir(p.outputFolder()).filePath(p.savedPdfs().first()));
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);

        // The next waybill goes to the printer again.
        pressPrint(w);
        QTRY_COMPARE(p.system().taken().size(), 1);
        QCOMPARE(p.scripted().shown.size(), 1);
    }

    // A print service that hangs never holds up the window: the press returns
    // at once, the event loop runs on, later pages queue behind in order.
    void aHangingServiceNeverFreezesTheWindow()
    {
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.system().script({{Answer::HangThenTake, {}, 1500}});
        const std::unique_ptr<FormWindow> sto = openWindow(p, "stkd");
        FormWindow &w = *sto;
        QVERIFY(pressPrint(w) < 500);
        QTRY_COMPARE(p.system().hanging(), 1);

        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(20);
        QVERIFY(pressPrint(w) < 500); // queues behind the first
        QTRY_VERIFY(ticks >= 5);
        QCOMPARE(p.system().seen().size(), 1); // the second waits its turn
        QTRY_COMPARE_WITH_TIMEOUT(p.system().taken().size(), 2, 5000);
        QVERIFY(p.scripted().shown.isEmpty());
        QVERIFY(p.savedPdfs().isEmpty());
    }

    void pagesReachThePrinterInTheOrderPrinted()
    {
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.system().script({{Answer::Hang, {}, 0}});
        Printer &pr = p.printer();
        for (const char *text : {"一", "二", "三"}) {
            pr.print(QString::fromUtf8(text));
            pr.newPage();
        }
        QTRY_COMPARE(p.system().hanging(), 1);
        p.system().release();
        QTRY_COMPARE(p.system().taken().size(), 3);
        QStringList order;
        for (const QByteArray &pdf : p.system().takenPdfs())
            order << wordsOf(pdf).words.value(0).text;
        QCOMPARE(order, (QStringList{"一", "二", "三"}));
    }

    // No window leaves its paper to the next: after each window that prints on a
    // page of its own (titled with its caption), the STO waybill is drawn on the
    // printer's default paper (Letter here) and its job asks for that paper by the
    // printer's name for it.
    void theNextWindowPrintsOnThePrintersPaper_data()
    {
        QTest::addColumn<int>("window");
        for (int i = 0; i < int(std::size(kPaperSettingWindows)); ++i)
            QTest::newRow(kPaperSettingWindows[i].name) << i;
    }

    void theNextWindowPrintsOnThePrintersPaper()
    {
        QFETCH(int, window);
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.system().setStatus(
            {true, "信纸打印机", {}, QSizeF(612, 792), QMarginsF(), {}, "na_letter_8.5x11in"});
        printAnyway(p.scripted());
        const QString caption = openWindow(p, kPaperSettingWindows[window].form)->windowTitle();
        kPaperSettingWindows[window].print(p);
        QTRY_VERIFY(!p.system().taken().isEmpty());
        const Submission own = p.system().taken().last();
        QVERIFY(own.media.isEmpty()); // its own page, asked for as drawn
        QCOMPARE(own.title, caption); // handed down by the window that printed
        QVERIFY(!p.printer().hasOwnPageSetup());

        const int before = int(p.system().taken().size());
        printSto(p);
        QTRY_COMPARE(p.system().taken().size(), before + 1);
        const Submission sto = p.system().taken().last();
        QCOMPARE(sto.title, QString("申通快递"));
        QCOMPARE(sto.pageSizePt, QSizeF(612, 792));
        QCOMPARE(sto.media, QString("na_letter_8.5x11in"));
        const PdfText t = wordsOf(p.system().takenPdfs().last());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(qRound(t.pages.value(0).width), 612);
        QCOMPARE(qRound(t.pages.value(0).height), 792);
        Database::closeAll();
    }

    // A printer that does not say its paper: the page is A4, and the first job
    // says so, once.
    void aPrinterThatDoesNotSayItsPaperGetsA4()
    {
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.system().setStatus({true, "旧打印机", {}, {}, {}});
        const std::unique_ptr<FormWindow> sto = openWindow(p, "stkd");
        FormWindow &w = *sto;
        for (int press = 1; press <= 2; ++press)
            pressPrint(w);
        w.close(); // the job stays open on a printer
        printSto(p);
        QTRY_COMPARE(p.system().taken().size(), 3);
        for (const Submission &s : p.system().taken()) {
            QCOMPARE(qRound(s.pageSizePt.width()), 595);
            QCOMPARE(qRound(s.pageSizePt.height()), 842);
        }
        QTRY_COMPARE(p.scripted().shown.size(), 1);
        QTest::qWait(50);
        QCOMPARE(p.scripted().shown.size(), 1);
        const QString text = p.scripted().shown.first().message.text;
        QVERIFY2(text.contains("旧打印机") && text.contains("A4"), qPrintable(text));
    }

    // A page turned by its window is asked for as drawn: the envelope across is
    // 700 x 600 pt, turned 600 x 700 pt, never the paper before it was turned.
    void anEnvelopeIsAskedForAsDrawn_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QSizeF>("page");
        QTest::newRow("横向打印") << "Option3" << QSizeF(700, 600);
        QTest::newRow("纵向打印") << "Option4" << QSizeF(600, 700);
    }

    void anEnvelopeIsAskedForAsDrawn()
    {
        QFETCH(QString, option);
        QFETCH(QSizeF, page);
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        printAnyway(p.scripted()); // turned, the sample company name runs past the edge
        printEnvelope(p, qPrintable(option));
        QTRY_COMPARE(p.system().taken().size(), 1);
        QCOMPARE(p.system().taken().first().pageSizePt, page);
        const PdfText t = wordsOf(p.system().takenPdfs().first());
        QCOMPARE(QSizeF(qRound(t.pages.value(0).width), qRound(t.pages.value(0).height)), page);
    }

    // A print service that hangs, at the question about the printer or at the
    // page, is given up on within one bound: the question and the page behind it
    // share it. One message, one PDF.
    void aHangIsGivenUpOnWithinOneBound_data()
    {
        QTest::addColumn<bool>("atStatus");
        QTest::newRow("status") << true;
        QTest::newRow("page") << false;
    }

    void aHangIsGivenUpOnWithinOneBound()
    {
        QFETCH(bool, atStatus);
        constexpr int kBoundMs = 1500;
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.realPrinter().queue().setSubmitPatienceMs(kBoundMs);
        const std::unique_ptr<FormWindow> sto = openWindow(p, "stkd");
        FormWindow &w = *sto;
        pressPrint(w);
        QTRY_COMPARE(p.system().taken().size(), 1);
        // A service that hangs hangs for the page too; with the question first,
        // the page waits behind it and the two share one bound.
        if (atStatus) {
            p.system().hangStatus(true);
            p.realPrinter().refreshStatus(); // as at the start of a job
        }
        p.system().script({{Answer::Hang, {}, 0}});
        QElapsedTimer t;
        t.start();
        pressPrint(w);
        QTRY_COMPARE_WITH_TIMEOUT(p.scripted().shown.size(), 1, 4 * kBoundMs);
        const qint64 told = t.elapsed();
        QVERIFY2(told >= kBoundMs - 100 && told <= kBoundMs + 1000, qPrintable(QString::number(told)));
        const QString text = p.scripted().shown.first().message.text;
        QVERIFY2(text.contains("打印服务长时间没有回应") && text.contains("测试打印机"), qPrintable(text));
        QCOMPARE(p.savedPdfs().size(), 1);
        QTest::qWait(kBoundMs);
        QCOMPARE(p.scripted().shown.size(), 1);
        p.system().release();
    }

    // The pages of a run (an envelope run, a label print, a batch of copies) reach
    // the printer together as one job of them all: when the run's job ends, or,
    // for a job the run leaves open, when the run ends. A page printed after it
    // goes at its newPage(), as a press does. A run the printer does not take is
    // one message and one PDF of all its pages.
    void aRunIsOneJob_data()
    {
        QTest::addColumn<bool>("endDoc");
        QTest::addColumn<bool>("hangs");
        QTest::newRow("ended by endDoc") << true << false;
        QTest::newRow("job left open") << false << false;
        QTest::newRow("server hangs") << true << true;
    }

    void aRunIsOneJob()
    {
        QFETCH(bool, endDoc);
        QFETCH(bool, hangs);
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.realPrinter().queue().setSubmitPatienceMs(500);
        if (hangs)
            p.system().script({{Answer::Hang, {}, 0}});
        Printer &pr = p.printer();
        pr.setJobTitle("批量打印");
        const QStringList pages{"一", "二", "三"};
        {
            const PrintRun run(pr);
            for (const QString &text : pages) {
                pr.print(text);
                pr.newPage();
            }
            QTest::qWait(100);
            QVERIFY(p.system().seen().isEmpty()); // nothing goes before the run's end
            if (endDoc)
                pr.endDoc();
        }
        QCOMPARE(pr.jobOpen(), !endDoc);
        QByteArray pdf;
        if (hangs) {
            QTRY_COMPARE(p.scripted().shown.size(), 1);
            QCOMPARE(p.system().seen().size(), 1);
            QCOMPARE(p.savedPdfs().size(), 1);
            const QString text = p.scripted().shown.first().message.text;
            QVERIFY2(text.startsWith("打印内容没有送到") && text.contains(p.savedPdfs().first()), qPrintable(text));
            QFile saved(QDir(p.outputFolder()).filePath(p.savedPdfs().first()));
            QVERIFY(saved.open(QIODevice::ReadOnly));
            pdf = saved.readAll();
            p.system().release();
        } else {
            QTRY_COMPARE(p.system().taken().size(), 1);
            QCOMPARE(p.system().taken().first().title, QString("批量打印"));
            pdf = p.system().takenPdfs().first();
        }
        const PdfText t = wordsOf(pdf);
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            const PdfWord *word = t.find(pages[i]);
            QVERIFY2(word && word->page == i + 1, qPrintable(pages[i]));
        }
        if (hangs)
            return;

        // Outside a run a page goes at once, in the job the run left open or a new one.
        pr.print("四");
        pr.newPage();
        QTRY_COMPARE(p.system().taken().size(), 2);
        QCOMPARE(wordsOf(p.system().takenPdfs().last()).pages.size(), 1);
        QCOMPARE(wordsOf(p.system().takenPdfs().last()).words.value(0).text, QString("四"));
        QCOMPARE(p.scripted().shown.size(), 0);
    }

    // Each job goes to the default printer of its moment, not the one of the first job.
    void aChangeOfDefaultPrinterIsFollowed()
    {
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        const std::unique_ptr<FormWindow> sto = openWindow(p, "stkd");
        FormWindow &w = *sto;
        pressPrint(w);
        QTRY_COMPARE(p.system().taken().size(), 1);
        p.system().setStatus({true, "另一台打印机", {}, QSizeF(595.28, 841.89), QMarginsF()});
        pressPrint(w);
        QTRY_COMPARE(p.system().taken().size(), 2);
        QCOMPARE(p.system().taken()[0].printer, QString("测试打印机"));
        QCOMPARE(p.system().taken()[1].printer, QString("另一台打印机"));
        QVERIFY(p.system().seen()[1].printer.isEmpty()); // not pinned to the first job's printer
    }

    // Program end waits at most 3 s for a hanging service, then saves what it
    // holds: the page in flight and the one queued behind it. The next start
    // names them.
    void programEndSavesWhatAHangingServiceHolds()
    {
        QTemporaryDir dir;
        QElapsedTimer t;
        {
            SpoolPlatform p(dir.path());
            p.system().script({{Answer::Hang, {}, 0}});
            Printer &pr = p.printer();
            pr.print("甲");
            pr.newPage();
            pr.print("乙"); // still open: program end finishes it
            QTRY_COMPARE(p.system().hanging(), 1);
            t.start();
        }
        QVERIFY2(t.elapsed() <= 3300, qPrintable(QString::number(t.elapsed()))); // 3 s, and a little for a loaded machine
        const QStringList saved = QDir(QDir(dir.path()).filePath("打印输出")).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        QCOMPARE(saved.size(), 2);
        QStringList words;
        for (const QString &f : saved)
            words << readPdfWords(QDir(QDir(dir.path()).filePath("打印输出")).filePath(f)).words.value(0).text;
        words.sort();
        QCOMPARE(words, (QStringList{"乙", "甲"}));

        for (int start = 1; start <= 2; ++start) {
            SpoolPlatform next(dir.path());
            QTest::qWait(50);
            if (start == 2) { // told once
                QVERIFY(next.scripted().shown.isEmpty());
                break;
            }
            QCOMPARE(next.scripted().shown.size(), 1);
            const QString text = next.scripted().shown.first().message.text;
            QVERIFY2(text.startsWith("上次退出时") && text.contains(saved[0]) && text.contains(saved[1]), qPrintable(text));
        }
    }

    void programEndDeliversWhatAnAnsweringServiceHolds()
    {
        QTemporaryDir dir;
        {
            SpoolPlatform p(dir.path());
            p.system().script({{Answer::HangThenTake, {}, 200}});
            p.printer().print("甲");
            p.printer().newPage();
            QTRY_COMPARE(p.system().hanging(), 1);
            QCOMPARE(p.system().taken().size(), 0);
            p.realPrinter().shutdown();
            QCOMPARE(p.system().taken().size(), 1);
        }
        QVERIFY(!QDir(QDir(dir.path()).filePath("打印输出")).exists());
    }

    // No printer: output goes to PDF, and the first PDF job of the run says where.
    void withoutAPrinterTheFirstPdfJobTellsTheFolder()
    {
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.system().setStatus({true, {}, "系统中没有安装打印机", {}, {}});
        Printer &pr = p.printer();
        for (int i = 0; i < 2; ++i) {
            pr.print("x");
            pr.endDoc();
            QCoreApplication::processEvents();
        }
        QCOMPARE(p.savedPdfs().size(), 2);
        QCOMPARE(p.scripted().shown.size(), 1);
        const QString text = p.scripted().shown.first().message.text;
        QVERIFY2(text.contains("系统中没有安装打印机") && text.contains(QDir::toNativeSeparators(p.outputFolder())),
                 qPrintable(text));
        QCOMPARE(p.scripted().shown.first().message.title, QString("穆桥快递打印"));
        QVERIFY(p.system().seen().isEmpty());
    }
};

QTEST_MAIN(TestPrintSystem)
#include "test_print_system.moc"
