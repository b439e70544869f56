#include "printing/fitline.h"
#include "printing/printfield.h"
#include "printing/runcheck.h"
#include "printing/testing/recordingprinter.h"
#include <QTest>
#include <limits>

using namespace mq;

namespace {

// A page of 4000 x 3000 twips on a printer that cannot print on 240 twips around
// it: the printable area is 3520 x 2520. Without a font database (no GUI here) the
// printer measures a character at 10 points as 200 twips wide times the stretch,
// a line as 240 twips high: the ten digits below cover 2000 x 240 twips.
struct MarginPage {
    MarginPage()
    {
        printer.setPageSize(4000, 3000);
        printer.margins = QMarginsF(240, 240, 240, 240);
    }
    RecordingPrinter printer;
};

const QString kDigits = QStringLiteral("1391234567");
constexpr double kRight = 3520, kBottom = 2520;

PlacedText item(const QString &text, double x, double y)
{
    return {"Text24", QString(), text, {x, y}, 10, QStringLiteral("宋体")};
}

} // namespace

class TestFitLine : public QObject {
    Q_OBJECT

private slots:
    // A line that starts inside and runs past the right edge by no more than a
    // fifth of its width is narrowed, to the widest whole percent that ends
    // inside, in place: same text, start, size and face, and the run's check
    // finds nothing off the page. Anything else keeps its width, and what is off
    // the page stays off.
    void narrowsWhatCanBeFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("stretch");
        QTest::addColumn<bool>("off"); // after fitting
        // 2 % over: 40 twips past at 2000 wide; 98 % ends at 3520 exactly.
        QTest::newRow("runs 2 % over") << kDigits << 1560.0 << 0.0 << 98 << false;
        QTest::newRow("runs 1 twip over") << kDigits << 1521.0 << 1000.0 << 99 << false;
        QTest::newRow("runs a fifth over: the narrowest") << kDigits << 1920.0 << 0.0 << 80 << false;
        QTest::newRow("runs a twip more than a fifth over") << kDigits << 1921.0 << 0.0 << 100 << true;
        QTest::newRow("runs 25 % over") << kDigits << 2020.0 << 0.0 << 100 << true;
        QTest::newRow("starts past the right edge") << kDigits << 3600.0 << 0.0 << 100 << true;
        QTest::newRow("starts left of the area") << kDigits << -10.0 << 0.0 << 100 << true;
        QTest::newRow("starts above the area") << kDigits << 1560.0 << -10.0 << 100 << true;
        QTest::newRow("fits already") << kDigits << 0.0 << 0.0 << 100 << false;
        QTest::newRow("ends on the right edge") << kDigits << 1520.0 << kBottom - 240 << 100 << false;
        QTest::newRow("runs off the bottom too") << kDigits << 1560.0 << 2400.0 << 100 << true;
        QTest::newRow("blanks past the edge") << QStringLiteral("          ") << 1560.0 << 0.0 << 100 << false;
        QTest::newRow("position no number")
            << kDigits << std::numeric_limits<double>::quiet_NaN() << 0.0 << 100 << true;
    }
    void narrowsWhatCanBeFit()
    {
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, stretch);
        QFETCH(bool, off);
        MarginPage page;
        // With a line that fits beside it, which is never touched.
        PlacedText placed[] = {item(QStringLiteral("张三"), 0, 0), item(text, x, y)};
        fitIntoPrintable(page.printer, placed);

        QCOMPARE(placed[0].stretch, 100);
        const PlacedText &t = placed[1];
        QCOMPARE(t.stretch, stretch);
        QCOMPARE(t.text, text);
        QCOMPARE(std::isnan(t.at.x), std::isnan(x));
        if (!std::isnan(x))
            QCOMPARE(t.at.x, x);
        QCOMPARE(t.at.y, y);
        QCOMPARE(t.size, 10.0);
        QVERIFY(t.face == std::optional<QString>(QStringLiteral("宋体")));
        QCOMPARE(offPage(page.printer, placed).size(), std::size_t(off ? 1 : 0));
        if (stretch != 100) {
            const QRectF ink = placedInk(page.printer, t);
            QVERIFY(ink.right() <= kRight);
            QCOMPARE(ink.left(), x);
            QCOMPARE(ink.height(), 240.0); // the same height
            // The widest that ends inside: one percent more would not.
            PlacedText wider = t;
            wider.stretch = stretch + 1;
            QVERIFY(placedInk(page.printer, wider).right() > kRight);
        }
    }

    // A stretch narrows the measured text by its share and leaves the line's height.
    void stretchNarrowsTheTextNotTheLine()
    {
        RecordingPrinter printer;
        const QFont normal = Printer::fontFor(QStringLiteral("宋体"), 10, false);
        const QFont narrow = Printer::fontFor(QStringLiteral("宋体"), 10, false, 85);
        QCOMPARE(narrow.stretch(), 85);
        QVERIFY(normal == Printer::fontFor(QStringLiteral("宋体"), 10, false, 100));
        QCOMPARE(printer.textWidth(narrow, kDigits), printer.textWidth(normal, kDigits) * 0.85);
        QCOMPARE(printer.inkBox(narrow, kDigits).width(), printer.inkBox(normal, kDigits).width() * 0.85);
        QCOMPARE(printer.lineHeight(narrow), printer.lineHeight(normal));
        printer.setFontName(QStringLiteral("宋体"));
        printer.setFontSize(10);
        printer.setFontStretch(85);
        QCOMPARE(printer.fontStretch(), 85);
        QVERIFY(printer.resolvedFont() == narrow);
    }

    // Each item prints at its own stretch; the printer is at 100 afterwards, so
    // what prints next (another window) comes out at its normal width.
    void printsEachAtItsStretchAndPutsItBack()
    {
        MarginPage page;
        PlacedText placed[] = {item(QStringLiteral("张三"), 0, 0), item(kDigits, 1560, 300),
                               item(QStringLiteral("李四"), 0, 600)};
        fitIntoPrintable(page.printer, placed);
        printPlaced(page.printer, placed);
        QCOMPARE(page.printer.fontStretch(), 100);
        page.printer.print(QStringLiteral("下一个窗口"));
        const QList<PrintRecord> texts = page.printer.texts();
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts[0].stretch, 100);
        QCOMPARE(texts[1].text, kDigits);
        QCOMPARE(texts[1].stretch, 98);
        QCOMPARE(texts[1].x, 1560.0);
        QCOMPARE(texts[1].y, 300.0);
        QCOMPARE(texts[1].fontSize, 10.0);
        QCOMPARE(texts[2].stretch, 100);
        QCOMPARE(texts[3].stretch, 100);
    }
};

QTEST_GUILESS_MAIN(TestFitLine)
#include "test_fitline.moc"
