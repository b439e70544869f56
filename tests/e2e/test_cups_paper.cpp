#include "e2e/printcases.h"
#include "platform/testing/spoolplatform.h"
#include "records/database.h"
#include "support/pageink.h"
#include "support/pdfplatform.h"
#include "support/privatecupsd.h"
#include "support/windows/windowfixture.h"
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

using namespace mq;
using namespace mq::test;

namespace {

constexpr double kOneMillimetrePt = 72.0 / 25.4;

struct PaperCase {
    const char *name;
    void (*print)(Platform &);
    bool ownPaper; // the window sizes its page; else the printer's default paper
};

const PaperCase kCases[] = {
    {"申通快递", printSto, false},
    {"中铁快运", kPaperSettingWindows[6].print, true},
    {"通用快递(国内)", kPaperSettingWindows[4].print, true},
    {"信封 横向打印", kPaperSettingWindows[8].print, true},
    {"信封 纵向打印", kPaperSettingWindows[9].print, true},
    {"标签 有剪切线", kPaperSettingWindows[10].print, true},
};

QSizeF paperOf(const QString &queue)
{
    return queue == QLatin1String("mq-letter") ? QSizeF(612, 792) : QSizeF(595.28, 841.89);
}

QString describe(const PageInk &ink)
{
    return QStringLiteral("page %1 x %2 pt, ink %3 %4 .. %5 %6 pt")
        .arg(ink.pagePt.width())
        .arg(ink.pagePt.height())
        .arg(ink.inkPt.left())
        .arg(ink.inkPt.top())
        .arg(ink.inkPt.right())
        .arg(ink.inkPt.bottom());
}

} // namespace

// What a real printer receives: each window printed on CUPS queues with PPDs
// through the normal filters, the printer-ready job rendered back into a page
// and its ink compared with the same window printed to PDF.
class TestCupsPaper : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateCupsd> cupsd_;

private slots:
    void initTestCase()
    {
        cupsd_ = std::make_unique<PrivateCupsd>();
        QVERIFY2(cupsd_->error().isEmpty(), qPrintable(cupsd_->error()));
    }
    void cleanupTestCase() { cupsd_.reset(); }
    void cleanup() { Database::closeAll(); }

    // On A4 without margins, A4 with margins, Letter, and a queue where A4 alone
    // has margins: the page has the size and orientation drawn (the printer's own
    // paper where the window sets none) and the ink lies within 1 mm of the PDF's,
    // moved by the origin of the imageable area of the paper in use. Where that ink
    // would run past the imageable area (more than 1 mm), the window asked first;
    // where it stays 1 mm inside, it did not.
    void inkLandsWhereThePdfPutsIt_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("queue");
        for (int i = 0; i < int(std::size(kCases)); ++i)
            for (const char *queue : {"mq-a4", "mq-a4-margins", "mq-letter", "mq-a4-only-margins"})
                QTest::newRow(qPrintable(QStringLiteral("%1 on %2").arg(QString::fromUtf8(kCases[i].name), queue)))
                    << i << QString::fromLatin1(queue);
    }

    void inkLandsWhereThePdfPutsIt()
    {
        QFETCH(int, window);
        QFETCH(QString, queue);
        const PaperCase &c = kCases[window];

        PdfPlatform pdf;
        printAnyway(pdf.scripted());
        c.print(pdf);
        const bool pdfAsked = askedToPrintAnyway(pdf.scripted());
        pdf.printer().endDoc();
        const PageInk drawn = inkOfFirstPage(pdf.pdfPrinter().lastPdfPath());
        QVERIFY2(drawn.error.isEmpty(), qPrintable(drawn.error));
        Database::closeAll();

        QTemporaryDir dir;
        bool asked = false;
        QString question; // the question asked before the print, if any
        {
            SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
            p.realPrinter().setSystemPrinterName(queue);
            printAnyway(p.scripted());
            const int before = cupsd_->completedJobs(queue).size();
            c.print(p);
            asked = askedToPrintAnyway(p.scripted());
            question = p.scripted().lastTold(kPrintAnyway);
            p.printer().endDoc();
            QTRY_COMPARE_WITH_TIMEOUT(cupsd_->completedJobs(queue).size(), before + 1, 30000);
            QVERIFY(p.savedPdfs().isEmpty());
        }
        const PageInk paper = inkOfFirstPage(cupsd_->deviceFile(queue));
        cupsd_->clearDevice(queue);
        QVERIFY2(paper.error.isEmpty(), qPrintable(paper.error));
        const QString both = describe(drawn) + QStringLiteral(" / on paper: ") + describe(paper);
        qInfo("%s", qPrintable(both));

        const QSizeF expectedPage = c.ownPaper ? drawn.pagePt : paperOf(queue);
        QVERIFY2(qAbs(paper.pagePt.width() - expectedPage.width()) <= 1.5 &&
                     qAbs(paper.pagePt.height() - expectedPage.height()) <= 1.5,
                 qPrintable(both));
        // The margins of the paper in use: a paper of the window's own has its own.
        const bool landscape = expectedPage.width() > expectedPage.height();
        const QMarginsF margins =
            PrivateCupsd::marginsOf(queue, landscape ? expectedPage.transposed() : expectedPage);
        const QPointF origin(margins.left(), margins.top());
        QVERIFY2(qAbs(paper.inkPt.left() - (drawn.inkPt.left() + origin.x())) <= kOneMillimetrePt, qPrintable(both));
        QVERIFY2(qAbs(paper.inkPt.top() - (drawn.inkPt.top() + origin.y())) <= kOneMillimetrePt, qPrintable(both));
        // The far edges too, where the margins do not push the ink off the paper.
        const QPointF far = drawn.inkPt.bottomRight() + origin;
        if (far.x() < paper.pagePt.width() - kOneMillimetrePt)
            QVERIFY2(qAbs(paper.inkPt.right() - far.x()) <= kOneMillimetrePt, qPrintable(both));
        if (far.y() < paper.pagePt.height() - kOneMillimetrePt)
            QVERIFY2(qAbs(paper.inkPt.bottom() - far.y()) <= kOneMillimetrePt, qPrintable(both));

        // Asked exactly where the drawn ink leaves the imageable area (the PDF asks
        // for what leaves the whole page, and its ink stops at the page's edge).
        const double over = std::max(far.x() - (paper.pagePt.width() - margins.right()),
                                     far.y() - (paper.pagePt.height() - margins.bottom()));
        const QString account = both + QStringLiteral(" / past the imageable area by %1 pt").arg(over);
        if (pdfAsked || over > kOneMillimetrePt)
            QVERIFY2(asked, qPrintable(account));
        else if (over < -kOneMillimetrePt)
            QVERIFY2(!asked, qPrintable(account));
        // 中铁快运's lowest line ends 1 mm above its paper's edge: the margins cut
        // it, and the question names them as the cause.
        if (QString::fromUtf8(c.name) == QStringLiteral("中铁快运") && queue == QLatin1String("mq-a4-margins")) {
            QVERIFY2(asked, qPrintable(account));
            QVERIFY2(question.contains(QStringLiteral("原因：打印机“mq-a4-margins”的纸边")), qPrintable(question));
            QVERIFY2(!question.contains(QStringLiteral("位置在纸张以外")), qPrintable(question));
        }
    }

    // On a printer that cannot print on 12 pt around the paper, a waybill of
    // ordinary data (an 11-digit mobile in its phone box, the first customer's
    // address) with a line that starts inside the printable area and would run
    // about 2.3 mm into the border (the mobile; in 鑫飞鸿速递 the destination)
    // prints without a question: the line is narrowed to end inside. The job
    // completes; on the page every dot of ink lies inside the printable area,
    // starting where the PDF puts it moved by the margin (within 20 twips), the
    // right edge no further than the PDF's.
    void aMobileIntoTheMarginIsNarrowedToFit_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("phoneBox");
        QTest::newRow("申通快递") << "stkd" << "Text24";
        QTest::newRow("中通速递") << "ztsd" << "Text24";
        QTest::newRow("代发快递") << "dfkd" << "Text24";
        QTest::newRow("鑫飞鸿速递") << "xfhsd" << "Text10";
    }
    void aMobileIntoTheMarginIsNarrowedToFit()
    {
        QFETCH(QString, form);
        QFETCH(QString, phoneBox);
        const QString queue = QStringLiteral("mq-a4-12pt");
        constexpr double kMarginPt = 12;
        const auto print = [&](Platform &p) {
            pressAndClose(p, form, QStringLiteral("Command3"),
                          [&](FormWindow &w) { enter(w, phoneBox, QStringLiteral("13912345678")); });
        };
        const auto told = [](const ScriptedDialogs &d) {
            QStringList texts;
            for (const ShownMessage &m : d.shown)
                texts << m.message.text;
            return texts.join(QStringLiteral("\n---\n"));
        };
        PdfPlatform pdf;
        print(pdf);
        QVERIFY2(!askedToPrintAnyway(pdf.scripted()), qPrintable(told(pdf.scripted())));
        pdf.printer().endDoc();
        const PageInk drawn = inkOfFirstPage(pdf.pdfPrinter().lastPdfPath());
        QVERIFY2(drawn.error.isEmpty(), qPrintable(drawn.error));
        Database::closeAll();

        QTemporaryDir dir;
        {
            SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
            p.realPrinter().setSystemPrinterName(queue);
            const int before = cupsd_->completedJobs(queue).size();
            print(p);
            QVERIFY2(!askedToPrintAnyway(p.scripted()), qPrintable(told(p.scripted())));
            p.printer().endDoc();
            QTRY_COMPARE_WITH_TIMEOUT(cupsd_->completedJobs(queue).size(), before + 1, 30000);
            QVERIFY(p.savedPdfs().isEmpty());
        }
        const PageInk paper = inkOfFirstPage(cupsd_->deviceFile(queue));
        cupsd_->clearDevice(queue);
        QVERIFY2(paper.error.isEmpty(), qPrintable(paper.error));
        const QString both = describe(drawn) + QStringLiteral(" / on paper: ") + describe(paper);
        qInfo("%s", qPrintable(both));

        constexpr double kTwentyTwipsPt = 1;
        const QRectF printable =
            QRectF(QPointF(0, 0), paper.pagePt).marginsRemoved(QMarginsF(kMarginPt, kMarginPt, kMarginPt, kMarginPt));
        const QRectF expected = drawn.inkPt.translated(kMarginPt, kMarginPt);
        // The page is read back in dots of half a point: an edge on the border's
        // line may show half a point across it.
        constexpr double kDotPt = 0.5;
        QVERIFY2(paper.inkPt.left() >= printable.left() - kDotPt && paper.inkPt.top() >= printable.top() - kDotPt &&
                     paper.inkPt.right() <= printable.right() + kDotPt &&
                     paper.inkPt.bottom() <= printable.bottom() + kDotPt,
                 qPrintable(both));
        QVERIFY2(qAbs(paper.inkPt.left() - expected.left()) <= kTwentyTwipsPt, qPrintable(both));
        QVERIFY2(qAbs(paper.inkPt.top() - expected.top()) <= kTwentyTwipsPt, qPrintable(both));
        QVERIFY2(paper.inkPt.right() <= expected.right() + kTwentyTwipsPt, qPrintable(both));
        QVERIFY2(qAbs(paper.inkPt.bottom() - expected.bottom()) <= kTwentyTwipsPt, qPrintable(both));
    }
};

QTEST_MAIN(TestCupsPaper)
#include "test_cups_paper.moc"
