/*
 * Prints the waybill windows sfkd, sfkd2, bsky, kjkd and dbkd and compares the place, text and
 * font size of the recorded output. Most tests follow one path: prepare the settings file, open
 * the form, print, then unlock, type, save and print again. The print follows the saved settings,
 * not what has just been typed, so the save between two prints matters. Offsets are typed in
 * millimetres and stored in twips at 57 to the millimetre, so 2 becomes 114.
 */
#include "blocksfixture.h"
#include "platform/dialogs.h"

using namespace mq;
using namespace mq::test;

// Printing the font-block waybills: where each field lands without offsets, which
// fields a key moves, and the sizes of the font blocks.
class TestBlocksPrint : public WindowTest {
    Q_OBJECT

public:
    // Hands the base class the functions that seed the records and register the windows. The seed
    // sets the print adjustment to zero, which is what lets the tests give places without any
    // offset.
    TestBlocksPrint() : WindowTest(seedBlocksRecords, registerBlocksTestWindows) {}

private slots:
    // A key shared by several fields moves them together and nothing else.
    void sharedKeys_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QStringList>("moved");
        QTest::newRow("sfkd text33 both companies") << "sfkd" << "Text9" << true << QStringList{"Text3", "Text25"};
        QTest::newRow("sfkd text41 recipient company and contact")
            << "sfkd" << "Text18" << false << QStringList{"Text25", "Text23"};
        QTest::newRow("sfkd2 text68 both numbers") << "sfkd2" << "Text67" << true << QStringList{"Text22", "Text8"};
        QTest::newRow("sfkd2 text40 moves nothing") << "sfkd2" << "Text17" << true << QStringList{};
        QTest::newRow("bsky text33 both companies") << "bsky" << "Text9" << true << QStringList{"Text3", "Text25"};
        QTest::newRow("bsky text38 both phone lines") << "bsky" << "Text15" << true << QStringList{"Text66", "Text65"};
        QTest::newRow("kjkd text39 the phone row, not 信息")
            << "kjkd" << "Text16" << false << QStringList{"Text5", "Text22", "Text6", "Text8", "Text4", "Text23"};
        QTest::newRow("kjkd text44 both payment marks") << "kjkd" << "Text29" << false << QStringList{"Text71"};
        QTest::newRow("dbkd text33 both companies") << "dbkd" << "Text9" << true << QStringList{"Text3", "Text25"};
        QTest::newRow("dbkd text51 moves nothing") << "dbkd" << "Text51" << true << QStringList{};
    }
    // Prints once before and once after the offset is saved and compares the two record by record.
    // The number, order and texts of the records must stay the same, or the index would pair
    // different fields.
    void sharedKeys()
    {
        QFETCH(QString, form);
        QFETCH(QString, editor);
        QFETCH(bool, horizontal);
        QFETCH(QStringList, moved);
        open(form);
        enter(*w, "Text26", "文件");
        if (form != QLatin1String("bsky"))
            enter(*w, "Text27", "3");
        // Ticked so that the mark is on the print and can be seen to move.
        if (form == QLatin1String("kjkd"))
            click(*w, "Check3");
        const QList<PrintRecord> before = printOnce();
        unlock();
        type(*w, editor, "2");
        save();
        const QList<PrintRecord> after = printOnce();
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i) {
            const PrintRecord &b = before.at(i), &a = after.at(i);
            QCOMPARE(a.text, b.text);
            // A record carries no field name, so it is matched by its text. This needs distinct
            // texts: a field that happened to print the same text as a moved box would be expected
            // to move as well.
            QString box;
            for (const QString &m : moved)
                if (w->text(m) == a.text)
                    box = m;
            // The typed 2 gives 2 x 57 = 114 twips along one axis. The other axis, and fields
            // outside the list, must differ by exactly 0.
            const double dx = box.isEmpty() || !horizontal ? 0 : 114;
            const double dy = box.isEmpty() || horizontal ? 0 : 114;
            QVERIFY2(a.x == b.x + dx && a.y == b.y + dy, qPrintable(a.text));
        }
    }

    // "14" in one size combo changes the size of that block's fields only.
    void sizeChangesOnlyItsBlock_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("sizeCombo");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("members");
        QTest::newRow("sfkd contents") << "sfkd" << "Combo2" << "text48" << QStringList{"Text26", "Text27"};
        QTest::newRow("sfkd account") << "sfkd" << "Combo4" << "text63" << QStringList{"Text57"};
        QTest::newRow("sfkd2 sender") << "sfkd2" << "Combo1" << "text42"
                                      << QStringList{"Text3", "Text4", "Text30", "Text5", "Text22", "Text50"};
        QTest::newRow("bsky recipient") << "bsky" << "Combo3" << "text49"
                                        << QStringList{"Text25", "Text23", "Text2", "Text65", "Text10"};
        QTest::newRow("kjkd marks and goods") << "kjkd" << "Combo3" << "text68"
                                              << QStringList{"Text50", "Text26", "Text27", "Text71"};
        QTest::newRow("dbkd sender") << "dbkd" << "Combo1" << "text42" << QStringList{"Text3", "Text4", "Text30", "Text66"};
    }
    // Goes through three states: no stored size, a typed but unsaved size, and a saved one. The
    // second must still print at 11, and the third must bring 14 to the members and leave the
    // other fields at 11.
    void sizeChangesOnlyItsBlock()
    {
        QFETCH(QString, form);
        QFETCH(QString, sizeCombo);
        QFETCH(QString, key);
        QFETCH(QStringList, members);
        if (form.startsWith(QLatin1String("sfkd")))
            writeLayout(*p, form, {"text64=7551234567"});
        open(form);
        fillTheRest(*w, form);
        // No file gives a size: every combo shows the default, every field prints at it.
        QCOMPARE(combo(sizeCombo)->currentText(), QString("11"));
        for (const PrintRecord &r : printOnce())
            QCOMPARE(r.fontSize, 11.0);

        unlock();
        typeSize(sizeCombo, "14");
        QCOMPARE(printOnce().first().fontSize, 11.0); // not saved yet
        save();
        QCOMPARE(fileValue(blockLayoutPath(*p, form), key), std::optional<QString>("14"));
        // The records are told apart by text here too, so a member and a field of another block
        // must not hold the same text.
        QStringList memberTexts;
        for (const QString &m : members)
            memberTexts << w->text(m);
        for (const PrintRecord &r : printOnce())
            QCOMPARE(r.fontSize, memberTexts.contains(r.text) ? 14.0 : 11.0);
    }

    // A size that is not a number above 0 is refused at save: a message, the focus
    // on that combo, nothing written, the editor still open.
    void unusableSizeRefused_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("sizeCombo");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("sfkd abc") << "sfkd" << "abc" << "Combo3" << 2030.0 << 2030.0;
        QTest::newRow("sfkd 0") << "sfkd" << "0" << "Combo4" << 2030.0 << 2030.0;
        QTest::newRow("bsky -3") << "bsky" << "-3" << "Combo3" << 1740.0 << 1740.0;
        QTest::newRow("kjkd empty") << "kjkd" << "" << "Combo2" << 1710.0 << 2280.0;
        QTest::newRow("dbkd 12abc") << "dbkd" << "12abc" << "Combo1" << 1160.0 << 1450.0;
    }
    // A good offset is typed along with the bad size, to show that save() refuses as a whole: the
    // file must stay the same byte for byte, without the new offset. The stored text33=57 gives
    // the final print something to prove: the field must appear 57 twips to the right, for sfkd at
    // 2087, and not at the 171 that a stored 3 would give.
    void unusableSizeRefused()
    {
        QFETCH(QString, form);
        QFETCH(QString, size);
        QFETCH(QString, sizeCombo);
        QFETCH(double, x);
        QFETCH(double, y);
        writeLayout(*p, form, {"text33=57"});
        const QByteArray before = fileBytes(blockLayoutPath(*p, form));
        open(form);
        unlock();
        type(*w, "Text9", "3");
        typeSize(sizeCombo, size);
        save();
        QVERIFY(p->scripted().last());
        QCOMPARE(p->scripted().last()->message.title, QString("信息提示"));
        QVERIFY(p->scripted().last()->message.text.contains("字号"));
        QCOMPARE(fileBytes(blockLayoutPath(*p, form)), before);
        QCOMPARE(focusName(*w), sizeCombo);
        QVERIFY(editable(*w, "Text9"));
        QVERIFY(combo(sizeCombo)->isEnabled());
        // The print keeps the stored offset and sizes.
        const PrintRecord *r = at(printOnce(), x + 57, y);
        QVERIFY(r);
        QCOMPARE(r->fontSize, 11.0);
    }

    // A stored size prints as written ("10.5" too); one that is no size, or
    // none, shows and prints as the default.
    void storedSizes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("printed");
        QTest::newRow("10.5") << "10.5" << "10.5" << 10.5;
        QTest::newRow("7") << "7" << "7" << 7.0;
        QTest::newRow("abc") << "abc" << "11" << 11.0;
        QTest::newRow("0") << "0" << "11" << 11.0;
        QTest::newRow("empty") << "" << "11" << 11.0;
    }
    // Follows one value from the file to the combo, to the print and back to the file. A stored
    // "abc" shows and prints as 11, and the save then writes 11 over it.
    void storedSizes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(double, printed);
        writeLayout(*p, "dbkd", {"text42=" + stored});
        open("dbkd");
        QCOMPARE(combo("Combo1")->currentText(), shown);
        QCOMPARE(at(printOnce(), 1160, 1450)->fontSize, printed);
        // Saved as shown: "10.5" stays "10.5".
        save();
        QCOMPARE(fileValue(blockLayoutPath(*p, "dbkd"), "text42"), std::optional<QString>(shown));
    }

    // sfkd2 moves as a whole by its own "整体" row, never by the print adjustment.
    void sfkd2OverallOffset()
    {
        // An adjustment of 570 twips, or 10 mm, would be plain to see, yet the field must stay at
        // 1740, 2146.
        QVERIFY(seedAdjustment(p->programFolder(), "570", "570"));
        open("sfkd2");
        QVERIFY(at(printOnce(), 1740, 2146));
        unlock();
        type(*w, "Text69", "2");
        type(*w, "Text70", "2");
        save();
        const QString path = blockLayoutPath(*p, "sfkd2");
        // Each direction is stored twice: text1 and text31 hold the twips, text69 and text70 the
        // millimetres as typed.
        QCOMPARE(fileValue(path, "text1"), std::optional<QString>("114"));
        QCOMPARE(fileValue(path, "text31"), std::optional<QString>("114"));
        QCOMPARE(fileValue(path, "text69"), std::optional<QString>("2"));
        QCOMPARE(fileValue(path, "text70"), std::optional<QString>("2"));
        QVERIFY(at(printOnce(), 1740 + 114, 2146 + 114));

        // 0.5 mm is 28.5 twips: the vertical whole goes to the even neighbour.
        unlock();
        type(*w, "Text70", "0.5");
        save();
        QCOMPARE(fileValue(path, "text31"), std::optional<QString>("28.5"));
        // Only the vertical value changed, so the horizontal 114 from the first save must still
        // apply.
        QVERIFY(at(printOnce(), 1740 + 114, 2146 + 28));

        // Read back from "text1"/"text31" only.
        w.reset();
        // A new window has to turn the twips back into millimetres: 114 / 57 = 2 and 28.5 / 57 =
        // 0.5.
        open("sfkd2");
        QCOMPARE(w->text("Text69"), QString("2"));
        QCOMPARE(w->text("Text70"), QString("0.5"));
    }

    // The print adjustment moves the other four windows.
    void printAdjustment_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("sfkd") << "sfkd" << 2030.0 << 2030.0;
        QTest::newRow("bsky") << "bsky" << 1740.0 << 1740.0;
        QTest::newRow("kjkd") << "kjkd" << 1710.0 << 2280.0;
        QTest::newRow("dbkd") << "dbkd" << 1160.0 << 1450.0;
    }
    // The horizontal adjustment is added as it is, while the vertical result is rounded to a whole
    // number, halves to the even side. For sfkd, 28.5 in both directions gives 2058.5 across but
    // 2058 down, and 29.5 down gives 2060. The two values are chosen to tell this from rounding
    // halves always up or always down.
    void printAdjustment()
    {
        QFETCH(QString, form);
        QFETCH(double, x);
        QFETCH(double, y);
        QVERIFY(seedAdjustment(p->programFolder(), "28.5", "28.5"));
        open(form);
        QVERIFY(at(printOnce(), x + 28.5, y + 28));
        // Changes the stored adjustment while the window is open, so the window has to be
        // refreshed before it prints with the new values.
        QVERIFY(seedAdjustment(p->programFolder(), "100", "29.5"));
        click(*w, "Command4"); // 刷新(&R) fills the adjustment again
        QVERIFY(at(printOnce(), x + 100, y + 30));
    }

    // Two presses: two pages of one open job.
    void pagesOfOneJob()
    {
        open("kjkd");
        click(*w, "Command3");
        click(*w, "Command3");
        QCOMPARE(p->recorder().jobCount(), 1);
        QVERIFY(p->printer().jobOpen());
    }
};

// The .moc file is included after the class because the class with Q_OBJECT is defined in this
// .cpp file.
QTEST_MAIN(TestBlocksPrint)
#include "test_blocks_print.moc"
