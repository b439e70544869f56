#include "printing/runcheck.h"
#include "printing/runcheckpages.h"
#include "waybill/core/offpagequestion.h"
#include "printing/textrules.h"
#include <QTest>

using namespace mq;
using namespace mq::test;

class TestOffPageQuestion : public QObject {
    Q_OBJECT

private slots:
    void offPageMessageNamesEachItem()
    {
        SmallPage page;
        const std::vector<PlacedText> off = {
            item(QStringLiteral("张三"), 1601, 0, 10, QStringLiteral("寄件人")),
            item(QStringLiteral("一二三四五六七八九十甲乙丙"), kNaN, -57, 10, QStringLiteral("Text5")),
        };
        QCOMPARE(offPageMessage(page.printer, off),
                 QStringLiteral("下列内容超出纸张的可打印范围（宽 35.3 毫米、高 17.6 毫米），打印不出来或打印不全：\n"
                                "寄件人“张三”：距左 28.1 毫米，距上 0 毫米，文字太长，从这里到可打印范围的边上只放得下 1 个字\n"
                                "Text5“一二三四五六七八九十甲乙…”：距左 999999 以上 毫米，距上 -1 毫米，位置在纸张以外\n"
                                "移动整页不能让太长的文字打印全：请把寄件人缩短到放得下的字数。"
                                "整页怎样移动都不能让这些内容都打印出来。请检查各项位置的数值。\n"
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
        // "A" starts in the right border, "CD" in the top one.
        const std::vector<PlacedText> placed = {item(QStringLiteral("A"), 3530, 500, 10, QStringLiteral("手机")),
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
        QVERIFY2(m.contains(QStringLiteral("手机“A”：距左 61.9 毫米，距上 8.8 毫米，在打印机打印不到的纸边上\n"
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
        QTest::addColumn<QString>("text");  // 200 twips a character
        QTest::addColumn<double>("x");      // where it starts
        QTest::addColumn<QString>("cure");
        // Starting in the border, 210 twips past the right of 3520: 4 mm, within the border.
        QTest::newRow("within the border") << 240.0 << "A" << 3530.0 << QStringLiteral("按“保存”后再打印。\n");
        // 580 twips past the right: 11 mm (627 twips) to the left, over the 240 border.
        QTest::newRow("over the border")
            << 240.0 << "AB" << 3700.0
            << QStringLiteral("这样移动超过了打印机打印不到的纸边，各项会离开单子上的格子：请同时把纸在打印机里也向左移 11 毫米放。\n");
        // Starting off the paper, 410 twips past the right of 4000: 8 mm.
        QTest::newRow("no border") << 0.0 << "AB" << 4010.0
                                   << QStringLiteral("这样移动后各项会离开单子上的格子：请同时把纸在打印机里也向左移 8 毫米放。\n");
    }
    void aMoveOverTheBorderMovesThePaperToo()
    {
        QFETCH(double, border);
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(QString, cure);
        MarginPage page;
        page.printer.margins = QMarginsF(border, border, border, border);
        const std::vector<PlacedText> placed = {item(text, x, 500, 10, QStringLiteral("地址"))};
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
                                          item(QStringLiteral("A"), movableOffToo ? 3530 : 1000, 500, 10, QStringLiteral("地址"))};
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

    // A text too long for the room from its start is told as such, with how many
    // characters fit (the border named where a printer without it prints the text
    // whole). Where a move of the page brings it inside whole with everything
    // else, that move is advised and a setting helps; only where none can (the
    // other items leave it no room, it is wider than the area) is it to be
    // shortened. The program's sample sender is to be filled in in 【本司设置】
    // either way.
    void aTextTooLongIsMovedOrShortened_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("otherOff"); // an item in the border, which a move serves
        QTest::addColumn<bool>("atTheLeft"); // an item at the area's left edge: no move left
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("cure");
        QTest::addColumn<bool>("moveHelps");
        const QString sample = QStringLiteral("示例公司（请在本司设置修改）");
        const QString border = QStringLiteral("打印机打印不到纸边，");
        const QString tooLong = QStringLiteral("文字太长，");
        const QString shorten = QStringLiteral("移动整页不能让太长的文字打印全：请把单位名称缩短到放得下的字数。\n");
        const QString sampleWords = QStringLiteral("单位名称是程序自带的示例本司信息：请在主窗口的【本司设置】中填写本司的信息。");
        const QString move = QStringLiteral("办法：把整页向左移 5 毫米就能都打印出来。请在“设置”中按“修改”，"
                                            "把“整体 左右”改为 -2（毫米），按“保存”后再打印。"
                                            "这样移动超过了打印机打印不到的纸边，各项会离开单子上的格子：请同时把纸在打印机里也向左移 5 毫米放。\n");
        const QString company = QStringLiteral("一二三四五六七八九十甲乙丙丁");
        QTest::newRow("a long company, a move helps") << company << false << false << border << move << true;
        QTest::newRow("a long company, no room to move")
            << company << false << true << border << shorten << false;
        QTest::newRow("a company longer than the paper")
            << QStringLiteral("一二三四五六七八九十甲乙丙丁戊己庚辛壬癸") << false << false << tooLong << shorten << false;
        QTest::newRow("the sample sender, no room to move")
            << sample << false << true << border << sampleWords + QLatin1Char('\n') << false;
        QTest::newRow("the sample sender of a database made earlier, no room to move")
            << QStringLiteral("示例公司（请在【本司设置】中修改）") << false << true << tooLong << sampleWords + QLatin1Char('\n')
            << false;
        QTest::newRow("the sample sender and an item in the border")
            << sample << true << false << border << sampleWords + move << true;
    }
    void aTextTooLongIsMovedOrShortened()
    {
        QFETCH(QString, text);
        QFETCH(bool, otherOff);
        QFETCH(bool, atTheLeft);
        QFETCH(QString, cause);
        QFETCH(QString, cure);
        QFETCH(bool, moveHelps);
        MarginPage page;
        std::vector<PlacedText> placed = {item(text, 1000, 500, 10, QStringLiteral("单位名称"))};
        if (otherOff)
            placed.push_back(item(QStringLiteral("A"), 3530, 1000, 10, QStringLiteral("手机")));
        if (atTheLeft)
            placed.push_back(item(QStringLiteral("A"), 0, 1500, 10, QStringLiteral("姓名")));
        const std::vector<PlacedText> off = mq::offPage(page.printer, placed);
        QCOMPARE(off.size(), otherOff ? 2u : 1u);
        const PageMovePlace where{.where = QStringLiteral("“设置”"),
                                  .across = QStringLiteral("“整体 左右”"),
                                  .down = QStringLiteral("“整体 上下”"),
                                  .acrossNow = 171};
        const QString m = offPageAccount(page.printer, off, placed, where);
        // 2520 twips of room from 1000: 12 characters of 200.
        QVERIFY2(m.contains(QStringLiteral("单位名称“%1”：距左 17.5 毫米，距上 8.8 毫米，%2从这里到可打印范围的边上只放得下 12 个字\n")
                                .arg(cutShort(text, 12), cause)),
                 qPrintable(m));
        QVERIFY2(m.endsWith(cure), qPrintable(m));
        QCOMPARE(offPageSettingHelps(page.printer, off, placed, where), moveHelps);
    }

    // A move of rows that other kinds of a window print by as well says so.
    void aMoveSaysWhatElseItMoves()
    {
        MarginPage page;
        const std::vector<PlacedText> placed = {item(QStringLiteral("A"), 3530, 500, 10, QStringLiteral("地址"))};
        const std::vector<PlacedText> off = mq::offPage(page.printer, placed);
        const PageMovePlace where{.where = QStringLiteral("“信封设置”"),
                                  .across = QStringLiteral("各行的“左右”"),
                                  .down = QStringLiteral("各行的“上下”"),
                                  .eachOf = true,
                                  .sharedWith = QStringLiteral("另外几种信封（B6、DL）和横向打印的信封")};
        const QString m = offPageAccount(page.printer, off, placed, where);
        QVERIFY2(m.contains(QStringLiteral("另外几种信封（B6、DL）和横向打印的信封也用这些设置：它们打印的内容也会向左移 4 毫米，"
                                           "打印它们时纸也要同样挪动。")),
                 qPrintable(m));
    }

    // A box in a fixed place off the page: no setting helps.
    void noSettingHelpsAFixedBox()
    {
        MarginPage page;
        const std::vector<PlacedText> placed = {{"Text9", QStringLiteral("邮编第 1 位"), QStringLiteral("1"), {3700, 500}, 10, std::nullopt}};
        const std::vector<PlacedText> off = mq::offPage(page.printer, placed);
        const PageMovePlace where{.where = QStringLiteral("“设置”"), .fixedBoxes = {QStringLiteral("Text9")}};
        QVERIFY(!offPageSettingHelps(page.printer, off, placed, where));
    }

    // A text too long for its room that ends in the border would print whole on a
    // printer without one: the border is named as its cause. One that runs off
    // the paper is not the border's doing.
    void aTextEndingInTheBorderNamesTheBorder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("border");
        QTest::newRow("ends in the border") << "AB" << true;        // 3300 .. 3700 of 3760
        QTest::newRow("runs off the paper") << "ABCDEF" << false; // 3300 .. 4500
    }
    void aTextEndingInTheBorderNamesTheBorder()
    {
        QFETCH(QString, text);
        QFETCH(bool, border);
        MarginPage page;
        const std::vector<PlacedText> off = {item(text, 3300, 0, 10, QStringLiteral("手机"))};
        const QString m = offPageMessage(page.printer, off);
        const QString cause = border ? QStringLiteral("打印机打印不到纸边，从这里到可打印范围的边上只放得下 1 个字\n")
                                     : QStringLiteral("文字太长，从这里到可打印范围的边上只放得下 1 个字\n");
        QVERIFY2(m.contains(cause), qPrintable(m));
        QCOMPARE(m.contains(QStringLiteral("原因：打印机“Test Printer”的纸边有 4.2 毫米打印不到。\n")), border);
    }

    // Margins that differ are named edge by edge.
    void marginsEdgeByEdge()
    {
        MarginPage page;
        page.printer.margins = QMarginsF(240, 240, 240, 340);
        const std::vector<PlacedText> off = {item(QStringLiteral("A"), 3530, 0)};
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

QTEST_GUILESS_MAIN(TestOffPageQuestion)
#include "test_offpagequestion.moc"
