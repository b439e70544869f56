#include "mapboxvalues.h"
#include "printing/fontblock.h"
#include "printing/fontsize.h"
#include "printing/printfield.h"
#include "printing/testing/recordingprinter.h"
#include <QTest>

using namespace mq;
using namespace mq::test;

namespace {

// Sender name moved by two layout keys; a post code whose digits step by a
// spacing box; a box moved by nothing but the overall offset.
const PrintField kTable[] = {
    {"Text3", "text58", 1995, "text20", 1420, 10},
    {"Text7", "text58", 3000, "text20", 2000, 9, "Text90", 0},
    {"Text8", "text58", 3000, "text20", 2000, 9, "Text90", 1},
    {"Text9", "text58", 3000, "text20", 2000, 9, "Text90", 5},
    {"Text12", nullptr, 500, nullptr, 600, 12},
};

const char *const kSenderMembers[] = {"Text3"};
const char *const kCodeMembers[] = {"Text7", "Text8", "Text9"};

} // namespace

class TestPlaceFields : public QObject {
    Q_OBJECT

private slots:
    // Every position of a table as the holders, the spacing box and the overall
    // offset boxes move it: X = overall X + constant + key (+ steps x spacing);
    // Y = key + (overall Y rounded half to even + constant).
    void positions_data()
    {
        QTest::addColumn<QString>("keyX");
        QTest::addColumn<QString>("keyY");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("overallX");
        QTest::addColumn<QString>("overallY");
        QTest::addColumn<QList<QPointF>>("expected"); // one per row of kTable
        QTest::newRow("nothing set") << "" << "" << "" << "" << ""
                                     << QList<QPointF>{{1995, 1420}, {3000, 2000}, {3000, 2000}, {3000, 2000},
                                                       {500, 600}};
        QTest::newRow("keys only") << "285" << "-57" << "" << "" << ""
                                   << QList<QPointF>{{2280, 1363}, {3285, 1943}, {3285, 1943}, {3285, 1943},
                                                     {500, 600}};
        QTest::newRow("spacing steps") << "0" << "0" << "120" << "" << ""
                                       << QList<QPointF>{{1995, 1420}, {3000, 2000}, {3120, 2000}, {3600, 2000},
                                                         {500, 600}};
        // The vertical overall offset is rounded half to even; the horizontal one is not.
        QTest::newRow("overall, half to even down") << "" << "" << "" << "10.5" << "28.5"
                                                    << QList<QPointF>{{2005.5, 1448}, {3010.5, 2028},
                                                                      {3010.5, 2028}, {3010.5, 2028}, {510.5, 628}};
        QTest::newRow("overall, half to even up") << "" << "" << "" << "-10" << "29.5"
                                                  << QList<QPointF>{{1985, 1450}, {2990, 2030}, {2990, 2030},
                                                                    {2990, 2030}, {490, 630}};
        // Held values are read by their leading number.
        QTest::newRow("leading numbers") << " 57abc" << "1E2" << "-12.5x" << "5 " << "abc"
                                         << QList<QPointF>{{2057, 1520}, {3062, 2100}, {3049.5, 2100},
                                                           {2999.5, 2100}, {505, 600}};
        QTest::newRow("everything") << "114" << "57" << "100" << "-20" << "-30.5"
                                    << QList<QPointF>{{2089, 1447}, {3094, 2027}, {3194, 2027}, {3594, 2027},
                                                      {480, 570}};
    }
    void positions()
    {
        QFETCH(QString, keyX);
        QFETCH(QString, keyY);
        QFETCH(QString, spacing);
        QFETCH(QString, overallX);
        QFETCH(QString, overallY);
        QFETCH(QList<QPointF>, expected);
        const MapBoxValues boxes{{"Text58", keyX}, {"Text20", keyY}, {"Text90", spacing},
                                 {"Text1", overallX}, {"Text31", overallY}, {"Text3", "张三"}};
        const std::vector<PlacedText> placed = placeFields(boxes, kTable, "Text1", "Text31");
        QCOMPARE(placed.size(), std::size(kTable));
        for (std::size_t i = 0; i < placed.size(); ++i) {
            QCOMPARE(placed[i].box, kTable[i].box);
            QCOMPARE(QPointF(placed[i].at.x, placed[i].at.y), expected[i]);
        }
        QCOMPARE(placed[0].text, QString("张三"));
        QCOMPARE(placed[1].text, QString());
    }

    // Without overall boxes only the constants and keys count; the overall vertical
    // offset added as it stands keeps its fraction.
    void overallRounding()
    {
        const MapBoxValues boxes{{"Text58", "10"}, {"Text20", "20"}, {"OX", "1.5"}, {"OY", "28.5"}};
        const std::vector<PlacedText> none = placeFields(boxes, kTable, nullptr, nullptr);
        QCOMPARE(none[0].at.x, 2005.0);
        QCOMPARE(none[0].at.y, 1440.0);
        const FontedPrintField fonted[] = {{kTable[0], {}}};
        const std::vector<PlacedText> asIs = placeFields(boxes, fonted, "OX", "OY", OverallRounding::None);
        QCOMPARE(asIs[0].at.x, 2006.5);
        QCOMPARE(asIs[0].at.y, 1468.5);
        const std::vector<PlacedText> even = placeFields(boxes, fonted, "OX", "OY", OverallRounding::HalfEven);
        QCOMPARE(even[0].at.y, 1468.0);
    }

    // A member of a font block prints at the block's size when its holder holds a
    // usable size, else at the default size; a field outside every block at its own.
    void fontBlockSizes_data()
    {
        QTest::addColumn<QString>("senderSize");
        QTest::addColumn<QString>("codeSize");
        QTest::addColumn<double>("sender");
        QTest::addColumn<double>("code");
        QTest::newRow("usable") << "14" << "10.5" << 14.0 << 10.5;
        QTest::newRow("full-width digits") << "１６" << "8" << 16.0 << 8.0;
        QTest::newRow("empty is the default") << "" << "9" << defaultFontSize << 9.0;
        QTest::newRow("too small, too large") << "3" << "73" << defaultFontSize << defaultFontSize;
        QTest::newRow("no number") << "abc" << "12abc" << defaultFontSize << defaultFontSize;
    }
    void fontBlockSizes()
    {
        QFETCH(QString, senderSize);
        QFETCH(QString, codeSize);
        QFETCH(double, sender);
        QFETCH(double, code);
        const FontBlock blocks[] = {{"text72", QStringLiteral("寄件人"), kSenderMembers},
                                    {"text73", QStringLiteral("邮编"), kCodeMembers}};
        const MapBoxValues boxes{{"Text72", senderSize}, {"Text73", codeSize}};
        QCOMPARE(fontBlockOf(blocks, "Text8"), &blocks[1]);
        QVERIFY(!fontBlockOf(blocks, "Text12"));
        QCOMPARE(fontBlockSize(boxes, blocks[0]), sender);
        const std::vector<PlacedText> placed = placeFields(boxes, kTable, nullptr, nullptr, blocks);
        const double sizes[] = {sender, code, code, code, 12};
        // A field outside every block has no name of its own: its window names it.
        const QString names[] = {"寄件人", "邮编", "邮编", "邮编", ""};
        for (std::size_t i = 0; i < placed.size(); ++i) {
            QCOMPARE(placed[i].size, sizes[i]);
            QCOMPARE(printedFontSize(boxes, blocks, kTable[i]), sizes[i]);
            QCOMPARE(placed[i].name, names[i]);
            QVERIFY(!placed[i].face);
        }
    }

    // What the printer is asked: each item at its place in its size (and face, where
    // it comes from a box), one line each, no page started or ended beyond the job.
    void printsAsPlaced()
    {
        const MapBoxValues boxes{{"Text58", "57"}, {"Text20", "0"}, {"Face", "黑体"}, {"Size", "16"},
                                 {"Text3", "张三"}, {"Text12", "备注"}, {"Text7", "1"}};
        const FontedPrintField table[] = {
            {kTable[0], {"Face", "Size"}},
            {kTable[1], {nullptr, "Empty"}}, // no size in the box: its own
            {kTable[4], {}},
        };
        RecordingPrinter printer;
        printer.setFontName(QStringLiteral("宋体"));
        printFields(printer, boxes, table, nullptr, nullptr, OverallRounding::HalfEven);
        const QList<PrintRecord> texts = printer.texts();
        QCOMPARE(texts.size(), 3);
        const struct {
            const char *text;
            double x, y, size;
            const char *face;
        } expected[] = {{"张三", 2052, 1420, 16, "黑体"}, {"1", 3057, 2000, 9, "黑体"}, {"备注", 500, 600, 12, "黑体"}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(texts[i].text, QString::fromUtf8(expected[i].text));
            QCOMPARE(texts[i].x, expected[i].x);
            QCOMPARE(texts[i].y, expected[i].y);
            QCOMPARE(texts[i].fontSize, expected[i].size);
            // A face set from a box stays for the items after it.
            QCOMPARE(texts[i].fontName, QString::fromUtf8(expected[i].face));
        }
        QCOMPARE(printer.jobCount(), 1);
        QVERIFY(printer.jobOpen());
        QCOMPARE(printer.pagesInJob(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPlaceFields)
#include "test_placefields.moc"
