#include "mapboxvalues.h"
#include "printing/printfield.h"
#include "printing/runcheck.h"
#include "printing/testing/recordingprinter.h"
#include <QTest>
#include <limits>

using namespace mq;
using namespace mq::test;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

PlacedText item(const QString &text, double x, double y, double size = 10, const QString &name = QStringLiteral("Text3"))
{
    return {"Text3", name, text, {x, y}, size, std::nullopt};
}

// A page of 2000 x 1000 twips. Without a font database (no GUI here) the printer
// measures a text as one line of size x 1.2 points high and size points a
// character wide: "AB" at 10 points covers 400 x 240 twips.
struct SmallPage {
    SmallPage() { printer.setPageSize(2000, 1000); }
    RecordingPrinter printer;
};

} // namespace

class TestRunCheck : public QObject {
    Q_OBJECT

private slots:
    void ink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ink");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("ideographic blank and tab") << "\u3000\t" << false;
        QTest::newRow("a letter among blanks") << "  a " << true;
        QTest::newRow("Chinese") << "张" << true;
    }
    void ink()
    {
        QFETCH(QString, text);
        QFETCH(bool, ink);
        QCOMPARE(hasInk(text), ink);
        const PlacedText alone[] = {item(text, 0, 0)};
        QCOMPARE(nothingToPrint(alone), !ink);
        const PlacedText withBlank[] = {item(QStringLiteral(" "), 0, 0), item(text, 0, 0)};
        QCOMPARE(nothingToPrint(withBlank), !ink);
    }

    void emptyRunPrintsNothing() { QVERIFY(nothingToPrint({})); }

    // An item with ink is off the page unless its whole ink box lies inside the
    // printable area; an item without ink is never off.
    void offPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("off");
        QTest::newRow("top left") << "AB" << 0.0 << 0.0 << 10.0 << false;
        QTest::newRow("bottom right corner exactly") << "AB" << 1600.0 << 760.0 << 10.0 << false;
        QTest::newRow("one twip past the right") << "AB" << 1601.0 << 0.0 << 10.0 << true;
        QTest::newRow("one twip past the bottom") << "AB" << 0.0 << 761.0 << 10.0 << true;
        QTest::newRow("left of the page") << "AB" << -1.0 << 0.0 << 10.0 << true;
        QTest::newRow("above the page") << "AB" << 0.0 << -0.5 << 10.0 << true;
        QTest::newRow("larger size fits") << "AB" << 1200.0 << 0.0 << 20.0 << false;
        QTest::newRow("larger size past the right") << "AB" << 1201.0 << 0.0 << 20.0 << true;
        QTest::newRow("no number") << "AB" << kNaN << 0.0 << 10.0 << true;
        QTest::newRow("blanks far off") << "   " << 5000.0 << 5000.0 << 10.0 << false;
        QTest::newRow("empty far off") << "" << -5000.0 << 0.0 << 10.0 << false;
    }
    void offPage()
    {
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, size);
        QFETCH(bool, off);
        SmallPage page;
        const PlacedText placed[] = {item(QStringLiteral("A"), 0, 0), item(text, x, y, size)};
        const std::vector<PlacedText> found = mq::offPage(page.printer, placed);
        QCOMPARE(found.size(), off ? 1u : 0u);
        if (off)
            QCOMPARE(found.front().text, text);
    }

    // A field its offsets move past the page's edge is found as placed.
    void fieldMovedOffThePage()
    {
        const PrintField table[] = {{"Text3", "text58", 1500, nullptr, 100, 10}, {"Text4", nullptr, 0, nullptr, 0, 10}};
        SmallPage page;
        MapBoxValues boxes{{"Text3", "AB"}, {"Text4", "CD"}, {"Text58", "100"}};
        QVERIFY(mq::offPage(page.printer, placeFields(boxes, table, "Text1", "Text31")).empty());
        boxes.set("Text1", "1"); // the overall offset moves every field one twip
        const std::vector<PlacedText> off = mq::offPage(page.printer, placeFields(boxes, table, "Text1", "Text31"));
        QCOMPARE(off.size(), 1u);
        QCOMPARE(off.front().box, "Text3");
        QCOMPARE(off.front().at.x, 1601.0);
        QVERIFY(!nothingToPrint(placeFields(boxes, table, "Text1", "Text31")));
    }

    void offPageMessageNamesEachItem()
    {
        SmallPage page;
        const std::vector<PlacedText> off = {
            item(QStringLiteral("张三"), 1601, 0, 10, QStringLiteral("寄件人")),
            item(QStringLiteral("一二三四五六七八九十甲乙丙"), kNaN, -57, 10, QStringLiteral("Text5")),
        };
        QCOMPARE(offPageMessage(page.printer, off),
                 QStringLiteral("下列内容超出纸张的可打印范围（宽 35.3 毫米、高 17.6 毫米），打印不出来或打印不全：\n"
                                "寄件人“张三”：距左 28.1 毫米，距上 0 毫米\n"
                                "Text5“一二三四五六七八九十甲乙…”：距左 999999 以上 毫米，距上 -1 毫米\n"
                                "请检查位置调整中的数值。仍要打印吗？"));
    }

    // The paper's size is given in true millimetres (25.4 to the inch), where the
    // items start in the offsets' millimetres of 57 twips.
    void offPageMessageGivesThePaperInTrueMillimetres_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("size");
        QTest::newRow("A4") << 11906 << 16838 << QStringLiteral("（宽 210 毫米、高 297 毫米）");
        QTest::newRow("A5 landscape") << 11906 << 8391 << QStringLiteral("（宽 210 毫米、高 148 毫米）");
        QTest::newRow("letter") << 12240 << 15840 << QStringLiteral("（宽 215.9 毫米、高 279.4 毫米）");
    }
    void offPageMessageGivesThePaperInTrueMillimetres()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, size);
        RecordingPrinter printer;
        printer.setPageSize(width, height);
        const std::vector<PlacedText> off = {item(QStringLiteral("张三"), 570, 20000, 10, QStringLiteral("寄件人"))};
        const QString m = offPageMessage(printer, off);
        QVERIFY2(m.contains(size), qPrintable(m));
        QVERIFY2(m.contains(QStringLiteral("寄件人“张三”：距左 10 毫米，距上 350.9 毫米\n")), qPrintable(m));
    }

    void offPageMessageNamesEightAtMost()
    {
        SmallPage page;
        std::vector<PlacedText> off;
        for (int i = 0; i < 10; ++i)
            off.push_back(item(QString::number(i), 57.0 * i, 2000, 10, QStringLiteral("Text%1").arg(i)));
        const QString m = offPageMessage(page.printer, off);
        QVERIFY2(m.contains(QStringLiteral("Text7“7”：距左 7 毫米，距上 35.1 毫米\n……共 10 项\n请检查")), qPrintable(m));
        QVERIFY(!m.contains(QStringLiteral("Text8")));
    }
};

QTEST_GUILESS_MAIN(TestRunCheck)
#include "test_runcheck.moc"
