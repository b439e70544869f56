#include "e2e/printcases.h"
#include "platform/testing/spoolplatform.h"
#include "records/database.h"
#include "support/pageink.h"
#include "support/pdfplatform.h"
#include "support/privatecupsd.h"
#include "support/windows/windowfixture.h"
#include <QApplication>
#include <QRegularExpression>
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
        {
            SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
            p.realPrinter().setSystemPrinterName(queue);
            printAnyway(p.scripted());
            const int before = cupsd_->completedJobs(queue).size();
            c.print(p);
            asked = askedToPrintAnyway(p.scripted());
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
        const QString question = both + QStringLiteral(" / past the imageable area by %1 pt").arg(over);
        if (pdfAsked || over > kOneMillimetrePt)
            QVERIFY2(asked, qPrintable(question));
        else if (over < -kOneMillimetrePt)
            QVERIFY2(!asked, qPrintable(question));
        // 中铁快运's lowest line ends 1 mm above its paper's edge: the margins cut it.
        if (QString::fromUtf8(c.name) == QStringLiteral("中铁快运") && queue == QLatin1String("mq-a4-margins"))
            QVERIFY2(asked, qPrintable(question));
    }

    // On a printer that cannot print on 12 pt around the paper, 申通快递 with an
    // 11-digit mobile asks before it prints: the question names the printer's
    // margin, the least move of the whole page and "普通打印设置". With that move
    // set there (修改, the millimetres, 保存), the same waybill prints without a
    // question, its ink within 20 twips of the PDF's moved by the margin and the move.
    void aPrinterWithMarginsIsToldWhatToChange()
    {
        const QString queue = QStringLiteral("mq-a4-12pt");
        const auto sto = [](Platform &p) {
            pressAndClose(p, "stkd", "Command3", [](FormWindow &w) { enter(w, "Text24", "13912345678"); });
        };
        PdfPlatform pdf;
        sto(pdf);
        QVERIFY(!askedToPrintAnyway(pdf.scripted()));
        pdf.printer().endDoc();
        const PageInk drawn = inkOfFirstPage(pdf.pdfPrinter().lastPdfPath());
        QVERIFY2(drawn.error.isEmpty(), qPrintable(drawn.error));
        Database::closeAll();

        QTemporaryDir dir;
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        p.realPrinter().setSystemPrinterName(queue);
        const int before = cupsd_->completedJobs(queue).size();
        p.scripted().answers.push_back(MsgResult::No);
        sto(p);
        QVERIFY(askedToPrintAnyway(p.scripted()));
        const QString told = p.scripted().last()->message.text;
        qInfo("%s", qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("在打印机打印不到的纸边上")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("原因：打印机“mq-a4-12pt”的纸边有 4.2 毫米打印不到。")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("请在主窗口的“普通打印设置”中把")), qPrintable(told));
        const QRegularExpressionMatch across = QRegularExpression(QStringLiteral("向(左|右)移 (\\d+) 毫米")).match(told);
        const QRegularExpressionMatch down = QRegularExpression(QStringLiteral("向(上|下)移 (\\d+) 毫米")).match(told);
        QVERIFY2(across.hasMatch() || down.hasMatch(), qPrintable(told));
        const auto signedMm = [](const QRegularExpressionMatch &m, const QString &negative) {
            return m.hasMatch() ? (m.captured(1) == negative ? -1 : 1) * m.captured(2).toInt() : 0;
        };
        const int dx = signedMm(across, QStringLiteral("左")), dy = signedMm(down, QStringLiteral("上"));
        if (dx != 0)
            QVERIFY2(told.contains(QStringLiteral("“打印内容左右移动”改为 %1").arg(dx)), qPrintable(told));
        if (dy != 0)
            QVERIFY2(told.contains(QStringLiteral("“打印內容上下移动”改为 %1").arg(dy)), qPrintable(told));
        QCOMPARE(cupsd_->completedJobs(queue).size(), before); // 否: nothing printed
        // The 11-digit mobile runs 2.3 mm into the right margin: 3 mm to the left.
        QCOMPARE(dx, -3);
        QCOMPARE(dy, 0);

        pressAndClose(p, "dyjsz", "Command4", [&](FormWindow &w) {
            click(w, "Command1");
            enter(w, "Text4", QString::number(dx));
            enter(w, "Text5", QString::number(dy));
        });
        p.scripted().shown.clear();
        sto(p);
        QVERIFY(!askedToPrintAnyway(p.scripted()));
        p.printer().endDoc();
        QTRY_COMPARE_WITH_TIMEOUT(cupsd_->completedJobs(queue).size(), before + 1, 30000);
        const PageInk paper = inkOfFirstPage(cupsd_->deviceFile(queue));
        cupsd_->clearDevice(queue);
        QVERIFY2(paper.error.isEmpty(), qPrintable(paper.error));
        const QString both = describe(drawn) + QStringLiteral(" / on paper: ") + describe(paper);
        constexpr double kTwentyTwipsPt = 1;
        const QPointF moved = QPointF(12, 12) + QPointF(dx, dy) * 57 / 20; // the margin, then the move in twips
        const QRectF expected = drawn.inkPt.translated(moved);
        QVERIFY2(qAbs(paper.inkPt.left() - expected.left()) <= kTwentyTwipsPt, qPrintable(both));
        QVERIFY2(qAbs(paper.inkPt.top() - expected.top()) <= kTwentyTwipsPt, qPrintable(both));
        QVERIFY2(qAbs(paper.inkPt.right() - expected.right()) <= kTwentyTwipsPt, qPrintable(both));
        QVERIFY2(qAbs(paper.inkPt.bottom() - expected.bottom()) <= kTwentyTwipsPt, qPrintable(both));
    }
};

QTEST_MAIN(TestCupsPaper)
#include "test_cups_paper.moc"
