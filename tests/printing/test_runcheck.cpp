#include "mapboxvalues.h"
#include "printing/runcheck.h"
#include "runcheckpages.h"
#include <QTest>

using namespace mq;
using namespace mq::test;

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
        QTest::newRow("starts in the right border") << "A" << 3530.0 << 0.0 << int(C::Margin);
        QTest::newRow("ink in the bottom border") << "AB" << 0.0 << 2400.0 << int(C::Margin);
        QTest::newRow("ink in the top border") << "AB" << 0.0 << -100.0 << int(C::Margin);
        // Positions start 240 twips in: on a printer without a border these would lie on the paper.
        QTest::newRow("pushed off the bottom by the border") << "AB" << 0.0 << 2600.0 << int(C::Shifted);
        QTest::newRow("pushed off the right by the border") << "AB" << 3540.0 << 0.0 << int(C::Shifted);
        // A text that starts inside and runs past the area's edge is longer than
        // its room there, whether it ends in the border or off the paper.
        QTest::newRow("starts inside, runs into the border") << "AB" << 3300.0 << 0.0 << int(C::TooLong);
        QTest::newRow("starts inside, runs off the paper past the border") << "ABC" << 3300.0 << 0.0 << int(C::TooLong);
        // Not even its first character has room: where it starts is what is wrong.
        QTest::newRow("no room for a character") << "AB" << 3500.0 << 0.0 << int(C::Shifted);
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

    // How many characters of a text too long for its room print, on the page
    // above (each character 200 twips wide at 10 points).
    void charactersThatFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("fits");
        QTest::newRow("520 twips of room") << "ABCDEFGH" << 3000.0 << 2;
        QTest::newRow("220 twips of room") << "AB" << 3300.0 << 1;
        QTest::newRow("less than one character") << "AB" << 3400.0 << 0;
    }
    void charactersThatFit()
    {
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(int, fits);
        MarginPage page;
        QCOMPARE(mq::charactersThatFit(page.printer, item(text, x, 0)), fits);
    }

    // A move of the page is no cure for a text too long for its room: the move is
    // worked out for the other items off the page, keeping where the long text
    // starts inside; with only long texts off, no item is served by a move.
    void aMoveIsNotForATextTooLong_data()
    {
        QTest::addColumn<bool>("otherOff");
        QTest::newRow("only the long text off") << false;
        QTest::newRow("an item in the border too") << true;
    }
    void aMoveIsNotForATextTooLong()
    {
        QFETCH(bool, otherOff);
        MarginPage page;
        const std::vector<PlacedText> placed = {item(QStringLiteral("ABCDEFGHIJKLMNOPQRSTU"), 300, 500),
                                                item(QStringLiteral("A"), otherOff ? 3530 : 1000, 1000)};
        const std::vector<PlacedText> off = mq::offPage(page.printer, placed);
        QCOMPARE(off.size(), otherOff ? 2u : 1u);
        const OffPageFindings found = findOffPage(page.printer, off, placed);
        QVERIFY(found.tooLong);
        QCOMPARE(int(found.items.front().cause), int(OffPageCause::TooLong));
        QCOMPARE(found.items.front().fits, 16); // 3220 twips of room
        QCOMPARE(found.served.size(), otherOff ? 1u : 0u);
        // The long text alone is wider than the area: the move is the other's.
        QVERIFY(found.move.has_value());
        QCOMPARE(found.move->dx, otherOff ? -228.0 : 0.0);
    }

    // The fitting rule: a text that starts inside the printable area and runs past
    // its edge is moved whole where a move of the page within the settings' range
    // brings it inside with everything else; it is too long for its room only
    // where no such move can. Where a printer without the border prints it whole
    // where it stands, the border is its cause. On a page of 4000 x 3000 twips, the
    // long text at y 500, another item "A" (200 twips wide) at y 1000.
    void theFittingRule_data()
    {
        QTest::addColumn<double>("border");  // twips the printer cannot print on around the page
        QTest::addColumn<QString>("text");   // each character 200 twips wide
        QTest::addColumn<double>("x");       // where it starts
        QTest::addColumn<double>("otherX");  // where the other item starts
        QTest::addColumn<double>("leftmost"); // the farthest move left the settings can still make
        QTest::addColumn<int>("cause");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<double>("dx");
        using C = OffPageCause;
        const double none = -PageMoveRange::kNone;
        // A city of four characters 7 mm before the right edge of the printable
        // area: a printer without the border prints it whole; 7 mm to the left does.
        QTest::newRow("the border cuts it, a move helps")
            << 240.0 << "ABCD" << 3100.0 << 1000.0 << none << int(C::BorderCut) << true << -399.0;
        QTest::newRow("it ends in the border, a move helps")
            << 240.0 << "AB" << 3300.0 << 1000.0 << none << int(C::BorderCut) << true << -228.0;
        // The other item stands 100 twips from the left edge: 1 mm is the most the
        // page can move left, too little.
        QTest::newRow("the border cuts it, the other item leaves no room")
            << 240.0 << "ABCD" << 3100.0 << 100.0 << none << int(C::BorderCut) << false << 0.0;
        // The setting already holds nearly its farthest left.
        QTest::newRow("the border cuts it, beyond the settings' range")
            << 240.0 << "ABCD" << 3100.0 << 1000.0 << -300.0 << int(C::BorderCut) << false << 0.0;
        QTest::newRow("the border cuts it, just within the settings' range")
            << 240.0 << "ABCD" << 3100.0 << 1000.0 << -399.0 << int(C::BorderCut) << true << -399.0;
        // Without a border: off the paper past its edge, but the page has room.
        QTest::newRow("no border, a move helps")
            << 0.0 << "ABCDEFGH" << 3000.0 << 1000.0 << none << int(C::TooLong) << true << -627.0;
        // Off the paper even without the border, and the other item keeps the page where it is.
        QTest::newRow("a border, off the paper either way, no room")
            << 240.0 << "ABCDEFGH" << 3000.0 << 0.0 << none << int(C::TooLong) << false << 0.0;
        // Wider than the printable area itself, but not than the paper: only the
        // border keeps it from printing whole.
        QTest::newRow("wider than the area, not the paper")
            << 240.0 << "ABCDEFGHIJKLMNOPQRS" << 100.0 << 1000.0 << none << int(C::BorderCut) << false << 0.0;
        QTest::newRow("wider than the paper")
            << 240.0 << "ABCDEFGHIJKLMNOPQRSTU" << 100.0 << 1000.0 << none << int(C::TooLong) << false << 0.0;
    }
    void theFittingRule()
    {
        QFETCH(double, border);
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, otherX);
        QFETCH(double, leftmost);
        QFETCH(int, cause);
        QFETCH(bool, moved);
        QFETCH(double, dx);
        RecordingPrinter printer;
        printer.setPageSize(4000, 3000);
        printer.margins = QMarginsF(border, border, border, border);
        const std::vector<PlacedText> placed = {item(text, x, 500), item(QStringLiteral("A"), otherX, 1000)};
        const std::vector<PlacedText> off = mq::offPage(printer, placed);
        QCOMPARE(off.size(), 1u);
        PageMoveRange range;
        range.leftmost = leftmost;
        const OffPageFindings found = findOffPage(printer, off, placed, {}, range);
        QCOMPARE(found.items.size(), 1u);
        QCOMPARE(int(found.items.front().cause), cause);
        QCOMPARE(found.items.front().moved, moved);
        QCOMPARE(found.served.size(), moved ? 1u : 0u);
        QCOMPARE(found.tooLong, !moved);
        QCOMPARE(found.borderIsACause, cause == int(OffPageCause::BorderCut));
        // What the question will say is true: the move prints everything, or no
        // whole millimetre within the range does.
        const auto offAfter = [&](double by) {
            std::vector<PlacedText> moved = placed;
            for (PlacedText &t : moved)
                t.at = {t.at.x + by, t.at.y};
            return mq::offPage(printer, moved).size();
        };
        if (moved) {
            QVERIFY(found.move.has_value());
            QCOMPARE(found.move->dx, dx);
            QCOMPARE(found.move->dy, 0.0);
            QCOMPARE(offAfter(found.move->dx), 0u);
        } else {
            for (int mm = -80; mm <= 80; ++mm)
                if (mm * 57.0 >= leftmost)
                    QVERIFY2(offAfter(mm * 57.0) > 0, qPrintable(QString::number(mm)));
        }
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
};

QTEST_GUILESS_MAIN(TestRunCheck)
#include "test_runcheck.moc"
