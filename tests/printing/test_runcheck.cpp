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

// A page of 4000 x 3000 twips on a printer that cannot print on 240 twips around it.
struct MarginPage {
    MarginPage()
    {
        printer.setPageSize(4000, 3000);
        printer.margins = QMarginsF(240, 240, 240, 240);
    }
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
                                "寄件人“张三”：距左 28.1 毫米，距上 0 毫米，文字太长，超出了纸张\n"
                                "Text5“一二三四五六七八九十甲乙…”：距左 999999 以上 毫米，距上 -1 毫米，位置在纸张以外\n"
                                "整页怎样移动都不能让这些内容都打印出来。请缩短太长的文字，或检查各项位置的数值。\n"
                                "仍要打印吗？"));
    }

    // The paper the question names: a usual size by its name either way round, its
    // sizes in whole millimetres where they are within 0.2 of them (a PDF's A4 of
    // 595 x 842 points is 209.9 x 297 mm), and the printable area apart where the
    // printer cannot print on a border.
    void offPagePaper_data()
    {
        QTest::addColumn<double>("width");  // mm
        QTest::addColumn<double>("height"); // mm
        QTest::addColumn<QMarginsF>("margins"); // twips
        QTest::addColumn<QString>("paper");
        const QMarginsF none;
        QTest::newRow("A4 PDF") << 595 * 25.4 / 72 << 842 * 25.4 / 72 << none
                                << QStringLiteral("A4 纸，宽 210 毫米、高 297 毫米");
        QTest::newRow("A4 landscape") << 297.0 << 210.0 << none << QStringLiteral("A4 纸横放，宽 297 毫米、高 210 毫米");
        QTest::newRow("A4 on a printer with margins")
            << 210.0 << 297.0 << QMarginsF(227, 240, 227, 240)
            << QStringLiteral("A4 纸 210 × 297 毫米，可打印范围宽 202 毫米、高 288.5 毫米");
        // A named paper is given by its own size; 215.9 is not taken for 216.
        QTest::newRow("Letter with margins")
            << 215.9 << 279.4 << QMarginsF(240, 240, 240, 240)
            << QStringLiteral("Letter 纸 215.9 × 279.4 毫米，可打印范围宽 207.4 毫米、高 271 毫米");
        QTest::newRow("custom 230 x 127") << 230.0 << 127.0 << none << QStringLiteral("宽 230 毫米、高 127 毫米");
        QTest::newRow("custom with margins") << 230.0 << 127.0 << QMarginsF(240, 240, 240, 240)
                                             << QStringLiteral("纸张 230 × 127 毫米，可打印范围宽 221.5 毫米、高 118.5 毫米");
        QTest::newRow("near A4, off by 2 mm") << 212.0 << 297.0 << none << QStringLiteral("宽 212 毫米、高 297 毫米");
        QTest::newRow("0.3 from whole") << 100.3 << 60.15 << none << QStringLiteral("宽 100.3 毫米、高 60 毫米");
    }
    void offPagePaper()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QMarginsF, margins);
        QFETCH(QString, paper);
        RecordingPrinter printer;
        printer.setPageSize(width * 1440 / 25.4, height * 1440 / 25.4);
        printer.margins = margins;
        const std::vector<PlacedText> off = {item(QStringLiteral("张三"), 1e6, 0)};
        const QString text = offPageAccount(printer, off);
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("下列内容超出纸张的可打印范围（%1），打印不出来或打印不全：").arg(paper));
    }

    // Why an item does not print whole, on a page of 4000 x 3000 twips whose
    // printer cannot print on 240 twips (4.2 mm) around it: positions start inside
    // that border, and the printable area is 3520 x 2520.
    void offPageCauses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("cause");
        using C = OffPageCause;
        QTest::newRow("ink in the right border") << "AB" << 3300.0 << 0.0 << int(C::Margin);
        QTest::newRow("ink in the bottom border") << "AB" << 0.0 << 2400.0 << int(C::Margin);
        QTest::newRow("ink in the top border") << "AB" << 0.0 << -100.0 << int(C::Margin);
        // Positions start 240 twips in: on a printer without a border these would lie on the paper.
        QTest::newRow("pushed off the bottom by the border") << "AB" << 0.0 << 2600.0 << int(C::Shifted);
        QTest::newRow("pushed off the right by the border") << "AB" << 3500.0 << 0.0 << int(C::Shifted);
        QTest::newRow("starts inside, runs off the paper") << "ABCDEFGH" << 3000.0 << 0.0 << int(C::TooLong);
        QTest::newRow("starts off the paper") << "AB" << 5000.0 << 0.0 << int(C::Position);
        QTest::newRow("starts left of the paper") << "AB" << -300.0 << 0.0 << int(C::Position);
        QTest::newRow("no number") << "AB" << kNaN << 0.0 << int(C::Position);
    }
    void offPageCauses()
    {
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, cause);
        MarginPage page;
        const PlacedText t = item(text, x, y);
        QCOMPARE(mq::offPage(page.printer, std::span(&t, 1)).size(), 1u);
        QCOMPARE(int(offPageCause(page.printer, t)), cause);
    }

    // The least move of the whole page in whole millimetres of 57 twips that brings
    // every item inside the printable area of the page above (3520 x 2520), or none.
    void leastPageMove_data()
    {
        QTest::addColumn<QList<QPointF>>("starts"); // each "AB" at 10 points: 400 x 240 twips
        QTest::addColumn<bool>("possible");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("inside: no move") << QList<QPointF>{{0, 0}, {3120, 2280}} << true << 0.0 << 0.0;
        // 180 twips too far right: 4 mm (228 twips) to the left.
        QTest::newRow("past the right") << QList<QPointF>{{1000, 0}, {3300, 0}} << true << -228.0 << 0.0;
        // The axis inside stays unmoved, also where it lies well away from every edge.
        QTest::newRow("past the right, well inside down")
            << QList<QPointF>{{1000, 1000}, {3300, 1200}} << true << -228.0 << 0.0;
        // Exactly 3 mm too far: 3 mm.
        QTest::newRow("a whole millimetre") << QList<QPointF>{{1000, 0}, {3291, 0}} << true << -171.0 << 0.0;
        QTest::newRow("above and left") << QList<QPointF>{{-10, -60}, {100, 100}} << true << 57.0 << 114.0;
        QTest::newRow("past the bottom") << QList<QPointF>{{0, 2300}} << true << 0.0 << -57.0;
        // The ink spans 3530 twips across an area of 3520: no move can.
        QTest::newRow("wider than the area") << QList<QPointF>{{-10, 0}, {3120, 0}} << false << 0.0 << 0.0;
        // 30 twips too far left, with just 30 spare on the right: no whole millimetre fits.
        QTest::newRow("no whole millimetre fits") << QList<QPointF>{{-30, 0}, {3090, 0}} << false << 0.0 << 0.0;
        QTest::newRow("no number") << QList<QPointF>{{kNaN, 0}} << false << 0.0 << 0.0;
    }
    void leastPageMove()
    {
        QFETCH(QList<QPointF>, starts);
        QFETCH(bool, possible);
        QFETCH(double, dx);
        QFETCH(double, dy);
        MarginPage page;
        std::vector<PlacedText> placed;
        for (const QPointF &at : starts)
            placed.push_back(item(QStringLiteral("AB"), at.x(), at.y()));
        const std::optional<PageMove> move = mq::leastPageMove(page.printer, placed);
        QCOMPARE(move.has_value(), possible);
        if (!move)
            return;
        QCOMPARE(move->dx, dx);
        QCOMPARE(move->dy, dy);
        for (PlacedText &t : placed)
            t.at = {t.at.x + move->dx, t.at.y + move->dy};
        QVERIFY(mq::offPage(page.printer, placed).empty());
    }

    // The margins are named as the cause where ink lands on them, and the cure is
    // said in the words of the place the window moves its whole page in.
    void offPageMessageGivesTheCure_data()
    {
        QTest::addColumn<bool>("place");
        QTest::addColumn<bool>("eachOf");
        QTest::addColumn<bool>("boxes");
        QTest::addColumn<int>("otherWindows");
        QTest::addColumn<QString>("cure");
        const QString move = QStringLiteral("办法：把整页向左移 4 毫米、向下移 1 毫米就能都打印出来。");
        QTest::newRow("no place") << false << false << true << 0 << move + QStringLiteral("这个窗口没有移动整页的设置。\n");
        QTest::newRow("the window's own boxes")
            << true << false << true << 0
            << move + QStringLiteral("请在“设置”中按“修改”，把“整体 左右”改为 -1，“整体 上下”改为 1.5（毫米），"
                                     "按“保存”后再打印。\n");
        QTest::newRow("each row of the window by the move")
            << true << true << true << 0
            << move + QStringLiteral("请在“设置”中按“修改”，把“整体 左右”都减少 4，“整体 上下”都增加 1（毫米），"
                                     "按“保存”后再打印。\n");
        QTest::newRow("each item by itself")
            << true << false << false << 0
            << move + QStringLiteral("这个窗口没有移动整页的设置，请在“设置”中按“修改”，把各项都这样移动，按“保存”后再打印。\n");
        // A setting of the whole program says what else it moves.
        QTest::newRow("the program-wide setting")
            << true << false << true << 30
            << move + QStringLiteral("请在“设置”中按“修改”，把“整体 左右”改为 -1，“整体 上下”改为 1.5（毫米），"
                                     "按“保存”后再打印。这个设置是整个程序的：另外 30 个窗口打印的内容也会向左移 4 毫米、"
                                     "向下移 1 毫米，它们的单子会偏离格子，除非把它们的纸在打印机里也同样挪动。\n");
    }
    void offPageMessageGivesTheCure()
    {
        QFETCH(bool, place);
        QFETCH(bool, eachOf);
        QFETCH(bool, boxes);
        QFETCH(int, otherWindows);
        QFETCH(QString, cure);
        MarginPage page;
        const std::vector<PlacedText> placed = {item(QStringLiteral("AB"), 3300, 500, 10, QStringLiteral("手机")),
                                                item(QStringLiteral("CD"), 1000, -10, 10, QStringLiteral("姓名"))};
        const std::vector<PlacedText> off = mq::offPage(page.printer, placed);
        QCOMPARE(off.size(), 2u);
        std::optional<PageMovePlace> where;
        if (place)
            where = PageMovePlace{.where = QStringLiteral("“设置”"),
                                  .across = boxes ? QStringLiteral("“整体 左右”") : QString(),
                                  .down = boxes ? QStringLiteral("“整体 上下”") : QString(),
                                  .acrossNow = 171,
                                  .downNow = 28.5,
                                  .eachOf = eachOf,
                                  .otherWindows = otherWindows};
        const QString m = offPageMessage(page.printer, off, placed, where);
        QVERIFY2(m.contains(QStringLiteral("手机“AB”：距左 57.9 毫米，距上 8.8 毫米，在打印机打印不到的纸边上\n"
                                           "姓名“CD”：距左 17.5 毫米，距上 -0.2 毫米，在打印机打印不到的纸边上\n"
                                           "原因：打印机“Test Printer”的纸边有 4.2 毫米打印不到。\n")),
                 qPrintable(m));
        QVERIFY2(m.endsWith(cure + QStringLiteral("仍要打印吗？")), qPrintable(m));
    }

    // A move larger than the printer's border takes the items off their boxes by
    // more than the border did: it is advised only with the paper moved as far. On a
    // printer without a border every move does.
    void aMoveOverTheBorderMovesThePaperToo_data()
    {
        QTest::addColumn<double>("border"); // twips on every edge of a 4000 x 3000 page
        QTest::addColumn<double>("x");      // where "AB" starts
        QTest::addColumn<QString>("cure");
        // 20 twips past the right of 3520: 1 mm, within the border.
        QTest::newRow("within the border") << 240.0 << 3140.0 << QStringLiteral("按“保存”后再打印。\n");
        // 580 twips past the right: 11 mm (627 twips) to the left, over the 240 border.
        QTest::newRow("over the border")
            << 240.0 << 3700.0
            << QStringLiteral("这样移动超过了打印机打印不到的纸边，各项会离开单子上的格子：请同时把纸在打印机里也向左移 11 毫米放。\n");
        // 100 twips past the right of 4000: 2 mm.
        QTest::newRow("no border") << 0.0 << 3700.0
                                   << QStringLiteral("这样移动后各项会离开单子上的格子：请同时把纸在打印机里也向左移 2 毫米放。\n");
    }
    void aMoveOverTheBorderMovesThePaperToo()
    {
        QFETCH(double, border);
        QFETCH(double, x);
        QFETCH(QString, cure);
        MarginPage page;
        page.printer.margins = QMarginsF(border, border, border, border);
        const std::vector<PlacedText> placed = {item(QStringLiteral("AB"), x, 500, 10, QStringLiteral("地址"))};
        const std::vector<PlacedText> off = mq::offPage(page.printer, placed);
        QCOMPARE(off.size(), 1u);
        const PageMovePlace where{.where = QStringLiteral("“设置”"),
                                  .across = QStringLiteral("“整体 左右”"),
                                  .down = QStringLiteral("“整体 上下”")};
        const QString m = offPageAccount(page.printer, off, placed, where);
        QVERIFY2(m.endsWith(cure), qPrintable(m));
    }

    // An item the settings do not move (a post-code digit in a fixed place) is never
    // given a move: no setting brings it onto the paper. The others still are.
    void anItemNoSettingMovesIsToldSo_data()
    {
        QTest::addColumn<bool>("movableOffToo");
        QTest::newRow("only the fixed item off") << false;
        QTest::newRow("a movable item off too") << true;
    }
    void anItemNoSettingMovesIsToldSo()
    {
        QFETCH(bool, movableOffToo);
        MarginPage page;
        std::vector<PlacedText> placed = {{"Text9", QStringLiteral("邮编第 1 位"), QStringLiteral("1"), {3700, 500}, 10, std::nullopt},
                                          item(QStringLiteral("AB"), movableOffToo ? 3300 : 1000, 500, 10, QStringLiteral("地址"))};
        const std::vector<PlacedText> off = mq::offPage(page.printer, placed);
        QCOMPARE(off.size(), movableOffToo ? 2u : 1u);
        const PageMovePlace where{.where = QStringLiteral("“设置”"),
                                  .across = QStringLiteral("各行的“左右”"),
                                  .down = QStringLiteral("各行的“上下”"),
                                  .eachOf = true,
                                  .fixedBoxes = {QStringLiteral("Text9")}};
        const QString m = offPageAccount(page.printer, off, placed, where);
        QVERIFY2(m.contains(QStringLiteral("邮编第 1 位的位置是固定的，不随任何设置移动：没有哪个设置能让它打印在这台打印机的纸上。")),
                 qPrintable(m));
        QCOMPARE(m.contains(QStringLiteral("办法：把整页向左移 4 毫米")), movableOffToo);
        QVERIFY2(!m.contains(QStringLiteral("向左移 1")), qPrintable(m)); // never a move for the digit
    }

    // Margins that differ are named edge by edge.
    void marginsEdgeByEdge()
    {
        MarginPage page;
        page.printer.margins = QMarginsF(240, 240, 240, 340);
        const std::vector<PlacedText> off = {item(QStringLiteral("AB"), 3300, 0)};
        const QString m = offPageMessage(page.printer, off);
        QVERIFY2(m.contains(QStringLiteral("原因：打印机“Test Printer”的纸边（左 4.2、上 4.2、右 4.2、下 6 毫米）打印不到。\n")),
                 qPrintable(m));
    }

    // The paper's size is given in true millimetres (25.4 to the inch), where the
    // items start in the offsets' millimetres of 57 twips.
    void offPageMessageGivesThePaperInTrueMillimetres_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("size");
        QTest::newRow("A4") << 11906 << 16838 << QStringLiteral("（A4 纸，宽 210 毫米、高 297 毫米）");
        QTest::newRow("A5 landscape") << 11906 << 8391 << QStringLiteral("（A5 纸横放，宽 210 毫米、高 148 毫米）");
        QTest::newRow("letter") << 12240 << 15840 << QStringLiteral("（Letter 纸，宽 215.9 毫米、高 279.4 毫米）");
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
        QVERIFY2(m.contains(QStringLiteral("寄件人“张三”：距左 10 毫米，距上 350.9 毫米，位置在纸张以外\n")), qPrintable(m));
    }

    void offPageMessageNamesEightAtMost()
    {
        SmallPage page;
        std::vector<PlacedText> off;
        for (int i = 0; i < 10; ++i)
            off.push_back(item(QString::number(i), 57.0 * i, 2000, 10, QStringLiteral("Text%1").arg(i)));
        const QString m = offPageMessage(page.printer, off);
        QVERIFY2(m.contains(QStringLiteral("Text7“7”：距左 7 毫米，距上 35.1 毫米，位置在纸张以外\n……共 10 项\n")),
                 qPrintable(m));
        QVERIFY(!m.contains(QStringLiteral("Text8")));
    }
};

QTEST_GUILESS_MAIN(TestRunCheck)
#include "test_runcheck.moc"
