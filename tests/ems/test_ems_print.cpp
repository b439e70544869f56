/*
 * Prints filled waybills into a recorder and compares where the items land with their expected
 * places. Shifts come from layout keys or the print adjustment, both written to disk before the
 * window opens, or from an offset editor saved while it is open. openFilled() prepares the window,
 * and printByBox() returns the records by box name, so a test can look up a field's position.
 * Positions are in units of 57 to the millimetre.
 */
#include "emsfixture.h"

using namespace mq;
using namespace mq::test;

// Where the EMS domestic, Sure and Nengda waybills print each field, moved by
// their keys and overall offsets, and in which size.
class TestEmsPrint : public WindowTest {
    Q_OBJECT

public:
    TestEmsPrint() : WindowTest(seedEmsRecords, registerEmsWindows) {}

    // Every printed box filled: the first customer, an item name, the quantity,
    // the insured amount and the "到付" tick where the window has them.
    void openFilled(const QString &form)
    {
        // The customers have to be on disk before open(), which fills the first one. Its address
        // is longer than 19 characters, so the second address line has text to print as well.
        QVERIFY(seedLongAddress(folder()));
        open(form);
        fillEmsWaybill(*w, form);
    }

private slots:
    // Every item of the table prints, in its order, and the page ends.
    void everyItemPrintsOnePage_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("items");
        QTest::newRow("ems") << "ems" << 23;
        QTest::newRow("sekd") << "sekd" << 10;
        QTest::newRow("gznd") << "gznd" << 16; // the two other ticks print their blank
    }
    void everyItemPrintsOnePage()
    {
        QFETCH(QString, form);
        QFETCH(int, items);
        openFilled(form);
        // Drops whatever was recorded so far, so that index 0 below is the first item of the first
        // print.
        p->recorder().clear();
        click(*w, "Command3");
        click(*w, "Command3");
        const QList<PrintRecord> texts = p->recorder().texts();
        // Two prints of the same form: for ems 46 records, with 0 to 22 from the first and 23
        // onwards from the second. The first print stays on one page, the second starts on the
        // next, and both belong to one job, so a print ends the page but not the job.
        QCOMPARE(texts.size(), 2 * items);
        QCOMPARE(texts[items - 1].page, texts[0].page);
        QCOMPARE(texts[items].page, texts[0].page + 1);
        QCOMPARE(texts[items].job, texts[0].job);
    }

    // The overall vertical offset is rounded half to even; an item's own is not.
    void overallAndItemOffsets_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        // 28.5 and 85.5 are needed together. Rounding halves up would give 29 and 86, cutting the
        // fraction 28 and 85; half to even gives 28 and 86.
        QTest::newRow("ems overall 28.5") << "ems" << "text31" << "28.5" << "Text26" << 0.0 << 28.0;
        QTest::newRow("ems overall 85.5") << "ems" << "text31" << "85.5" << "Text32" << 0.0 << 86.0;
        QTest::newRow("ems overall x keeps the fraction") << "ems" << "text1" << "28.5" << "Text4" << 28.5 << 0.0;
        QTest::newRow("ems item 28.5") << "ems" << "text38" << "28.5" << "Text4" << 0.0 << 28.5;
        QTest::newRow("sekd overall 85.5") << "sekd" << "text31" << "85.5" << "Text2" << 0.0 << 86.0;
        // A large value, ten millimetres, so that any effect of this key on the box would be
        // plain.
        QTest::newRow("sekd carried key moves nothing") << "sekd" << "text48" << "570" << "Text30" << 0.0 << 0.0;
        QTest::newRow("gznd tick row") << "gznd" << "text64" << "28.5" << "Text35" << 0.0 << 28.5;
    }
    void overallAndItemOffsets()
    {
        QFETCH(QString, form);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, box);
        QFETCH(double, dx);
        QFETCH(double, dy);
        // Written before the window opens, as one line such as "text31=28.5" under the section.
        QVERIFY(writeFile(layoutPath(*p, form), {"[Myapp]", key + "=" + value}));
        openFilled(form);
        const QHash<QString, PrintRecord> at = printByBox();
        // The unshifted place is looked up in the window's own print table, so the rows above hold
        // shifts and no coordinates. If a box were listed twice, the last entry would count.
        const PrintField *field = nullptr;
        for (const PrintField &f : waybillSpec(*w).carrier.print)
            if (box == QLatin1String(f.box))
                field = &f;
        // Both checks guard the lines below: `field` is dereferenced there, and a const QHash
        // returns a default record for a missing key instead of failing.
        QVERIFY(field && at.contains(box));
        QCOMPARE(at[box].x, field->x + dx);
        QCOMPARE(at[box].y, field->y + dy);
    }

    // gznd takes its overall offset from the print adjustment.
    void gzndAdjustment_data()
    {
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("left");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        // The value stored as `left` moves the print down and the one stored as `up` moves it
        // sideways. The vertical one is rounded half to even, so 100.5 gives 100 and 101.5 gives
        // 102, while the horizontal one keeps its fraction.
        QTest::newRow("100.5 to 100") << "0" << "100.5" << 0.0 << 100.0;
        QTest::newRow("101.5 to 102") << "0" << "101.5" << 0.0 << 102.0;
        QTest::newRow("x with its fraction") << "28.5" << "0" << 28.5 << 0.0;
    }
    void gzndAdjustment()
    {
        QFETCH(QString, up);
        QFETCH(QString, left);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QVERIFY(seedAdjustment(p->programFolder(), up, left));
        openFilled("gznd");
        const QHash<QString, PrintRecord> at = printByBox();
        // Two items far apart on the form have to shift alike: with 101.5, Text3 goes from 1710 to
        // 1812 and Text35 from 4503 to 4605.
        QCOMPARE(at["Text3"].x, 1710 + dx);
        QCOMPARE(at["Text3"].y, 1710 + dy);
        QCOMPARE(at["Text35"].x, 8151 + dx);
        QCOMPARE(at["Text35"].y, 4503 + dy);
    }

    // The EMS and Sure windows do not use the print adjustment.
    void emsIgnoresTheAdjustment_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("ems") << "ems";
        QTest::newRow("sekd") << "sekd";
    }
    void emsIgnoresTheAdjustment()
    {
        QFETCH(QString, form);
        QVERIFY(seedAdjustment(p->programFolder(), "570", "570"));
        openFilled(form);
        const QHash<QString, PrintRecord> at = printByBox();
        // These are the unshifted places. If the 570 were applied, ems would print at 2394 and
        // sekd at 2280.
        QCOMPARE(at["Text4"].x, form == "ems" ? 1824.0 : 1710.0);
    }

    // One "左右" box moves the items of its kind on both sides; a "上下" box of the
    // sender block moves the sender only.
    void oneLeftRightMovesBothSides_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("millimetres");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<QStringList>("moved");
        QTest::addColumn<QStringList>("still");
        // The editor takes millimetres and the print moves by 57 for each: 2 gives 114, and -1 in
        // the next row gives -57. Both lists are needed, since a key that moved the whole form
        // would satisfy `moved` alone.
        QTest::newRow("ems contacts") << "ems" << "text37" << "2" << 114.0 << 0.0 << QStringList{"Text4", "Text23"}
                                      << QStringList{"Text28", "Text29"};
        QTest::newRow("ems post codes") << "ems" << "text47" << "-1" << -57.0 << 0.0
                                        << QStringList{"Text9", "Text14", "Text15", "Text20"} << QStringList{"Text2"};
        QTest::newRow("ems addresses") << "ems" << "text45" << "1" << 57.0 << 0.0
                                       << QStringList{"Text30", "Text2", "Text44"} << QStringList{"Text3"};
        QTest::newRow("ems sender row") << "ems" << "text38" << "1" << 0.0 << 57.0 << QStringList{"Text4", "Text28"}
                                        << QStringList{"Text23", "Text29"};
        QTest::newRow("sekd phones") << "sekd" << "text39" << "1" << 57.0 << 0.0 << QStringList{"Text28", "Text29"}
                                     << QStringList{"Text4", "Text23"};
        QTest::newRow("sekd recipient row") << "sekd" << "text53" << "1" << 0.0 << 57.0
                                            << QStringList{"Text23", "Text29"} << QStringList{"Text4", "Text28"};
        QTest::newRow("gznd 月结 2 mm") << "gznd" << "text65" << "2" << 114.0 << 0.0 << QStringList{"Text34"}
                                        << QStringList{"Text33", "Text35"};
        QTest::newRow("gznd address line 2") << "gznd" << "text71" << "3" << 0.0 << 171.0 << QStringList{"Text44"}
                                             << QStringList{"Text2"};
        QTest::newRow("gznd contact row") << "gznd" << "text50" << "1" << 0.0 << 57.0
                                          << QStringList{"Text4", "Text28", "Text23", "Text29"} << QStringList{"Text3"};
    }
    void oneLeftRightMovesBothSides()
    {
        QFETCH(QString, form);
        QFETCH(QString, key);
        QFETCH(QString, millimetres);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(QStringList, moved);
        QFETCH(QStringList, still);
        openFilled(form);
        if (form == "gznd") { // every mark printed
            w->setText("Text33", "√");
            w->setText("Text34", "√");
            w->setText("Text35", "√");
        }
        // Both prints come from the same open window, so the saved offset has to take effect
        // without reopening it. Comparing the two also keeps the coordinates out of the table.
        const QHash<QString, PrintRecord> before = printByBox();
        saveOffset(editorOf(*w, key), millimetres);
        const QHash<QString, PrintRecord> after = printByBox();
        for (const QString &b : moved) {
            // Without this check a box missing from both prints would compare two default records.
            // The message names the box, as the loop covers several.
            QVERIFY2(before.contains(b) && after.contains(b), qPrintable(b));
            // Both axes are compared, so a key for one direction that also moved the other would
            // fail.
            QCOMPARE(after[b].x, before[b].x + dx);
            QCOMPARE(after[b].y, before[b].y + dy);
        }
        for (const QString &b : still) {
            QCOMPARE(after[b].x, before[b].x);
            QCOMPARE(after[b].y, before[b].y);
        }
    }

    // Text of any length prints as one line, whole, once the user accepts that it
    // runs past the paper.
    void longTextPrintsWhole()
    {
        open("sekd");
        const QString item(300, QChar(0x6587));
        enter(*w, "Text26", item);
        // The answer is queued first because printByBox() prints, and the question comes up during
        // that print.
        p->scripted().choiceAnswers.push_back(QStringLiteral("仍然打印"));
        const QHash<QString, PrintRecord> at = printByBox();
        QVERIFY(!p->scripted().lastTold(QStringLiteral("仍要打印吗")).isEmpty());
        // All 300 characters have to be in the one record for Text26, neither cut off nor split
        // over several.
        QCOMPARE(at["Text26"].text, item);
    }
};

QTEST_MAIN(TestEmsPrint)
#include "test_ems_print.moc"
