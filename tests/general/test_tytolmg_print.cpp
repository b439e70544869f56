/*
 * Prints the two waybill windows to a recording printer and checks where each text lands, in which
 * order and size, and how pages and jobs are bounded. Two of the tests write each box's own name
 * into it after opening the window, so a print record can be traced back to its box by its text.
 * The others print filled or typed values. Layout values are stored before the window opens, and
 * the records are read after the click on a print button.
 */
#include "general/generalfixture.h"

using namespace mq;
using namespace mq::test;

namespace {

using Values = QHash<QString, QString>;

// Box names of the print tables, in printing order.
QStringList boxes(std::initializer_list<const char *> names)
{
    // Keeps the order of the names, because tables() compares the printed texts with these lists
    // one by one.
    QStringList out;
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}

const QStringList kDomestic = boxes({"Text4",  "Text28", "Text1",  "Text3",  "Text30", "Text9",  "Text10", "Text11",
                                     "Text12", "Text13", "Text14", "Text26", "Text27", "Text23", "Text29", "Text31",
                                     "Text25", "Text2",  "Text15", "Text16", "Text17", "Text18", "Text19", "Text20"});
// The domestic list less its twelve post-code boxes, Text9 to Text14 and Text15 to Text20; the
// rest keeps its order.
const QStringList kDomesticWithoutPostCodes = boxes({"Text4", "Text28", "Text1", "Text3", "Text30", "Text26", "Text27",
                                                     "Text23", "Text29", "Text31", "Text25", "Text2"});
// Differs from the domestic list in the mobile boxes, Text103 and Text104 instead of Text1 and
// Text31, and in the country boxes Text66 and Text67, each printed after the address of its side.
const QStringList kInternational =
    boxes({"Text4",  "Text28", "Text103", "Text3",  "Text30", "Text66", "Text9",  "Text10", "Text11",
           "Text12", "Text13", "Text14",  "Text26", "Text27", "Text23", "Text29", "Text104", "Text25",
           "Text2",  "Text67", "Text15",  "Text16", "Text17", "Text18", "Text19", "Text20"});

} // namespace

// The prints of the general-purpose waybills on the recording printer.
class TestTytolmgPrint : public WindowTest {
    Q_OBJECT

public:
    TestTytolmgPrint() : WindowTest(seedGeneralRecords) {}

    // Every printed box holds its own name, so that each line tells where it came from.
    void nameTheBoxes(const QStringList &names)
    {
        // Has to run after open(), which fills the boxes from the records and would leave other
        // texts in them.
        for (const QString &n : names)
            w->setText(n, n);
    }
    // Gives null if no record has this text, so callers test the pointer before they read a
    // position from it.
    const PrintRecord *printed(const QString &box) { return p->recorder().findText(box); }

private slots:
    // Positions: base + overall shift (vertical rounded half to even) + own offsets
    // (unrounded) + (k - 1) x spacing for post-code digit k.
    void positions_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Values>("layout");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        const Values zero;
        // The domestic anchors (all values 0).
        QTest::newRow("gn sender contact") << "tytolmgn" << zero << "Text4" << 2040.0 << 1900.0;
        QTest::newRow("gn sender mobile") << "tytolmgn" << zero << "Text1" << 4372.0 << 2400.0;
        QTest::newRow("gn sender address") << "tytolmgn" << zero << "Text30" << 1457.0 << 3400.0;
        QTest::newRow("gn quantity") << "tytolmgn" << zero << "Text27" << 4664.0 << 4955.0;
        QTest::newRow("gn item name") << "tytolmgn" << zero << "Text26" << 1457.0 << 4955.0;
        QTest::newRow("gn recipient phone") << "tytolmgn" << zero << "Text29" << 10000.0 << 1900.0;
        QTest::newRow("gn recipient address") << "tytolmgn" << zero << "Text2" << 6996.0 << 3400.0;
        // With no spacing set, this digit stands at 11165; the spacing rows further down build on
        // that.
        QTest::newRow("gn recipient digit 6") << "tytolmgn" << zero << "Text20" << 11165.0 << 3700.0;
        // The international anchors.
        QTest::newRow("gj sender contact") << "tytolmgj" << zero << "Text4" << 2040.0 << 1960.0;
        QTest::newRow("gj sender mobile") << "tytolmgj" << zero << "Text103" << 4372.0 << 2160.0;
        QTest::newRow("gj sender company") << "tytolmgj" << zero << "Text3" << 2615.0 << 2332.0;
        QTest::newRow("gj sender country") << "tytolmgj" << zero << "Text66" << 1457.0 << 3315.0;
        QTest::newRow("gj recipient country") << "tytolmgj" << zero << "Text67" << 1457.0 << 3315.0;
        QTest::newRow("gj recipient address") << "tytolmgj" << zero << "Text2" << 6996.0 << 3015.0;
        QTest::newRow("gj recipient mobile") << "tytolmgj" << zero << "Text104" << 10000.0 << 2160.0;
        QTest::newRow("gj recipient digit 6") << "tytolmgj" << zero << "Text20" << 11165.0 << 3700.0;
        // The overall shift: vertical rounded half to even, horizontal not rounded.
        QTest::newRow("gn zttzu 28.5") << "tytolmgn" << Values{{"zttzu", "28.5"}} << "Text4" << 2040.0 << 1928.0;
        // 85.5 lies between 85 and 86 and goes to the even 86, giving 1900 + 86 = 1986. With 28.5
        // going down to 28 in the row above, the pair rules out both plain rounding up and cutting
        // off.
        QTest::newRow("gn zttzu 85.5") << "tytolmgn" << Values{{"zttzu", "85.5"}} << "Text4" << 2040.0 << 1986.0;
        QTest::newRow("gj zttzu 85.5") << "tytolmgj" << Values{{"zttzu", "85.5"}} << "Text3" << 2615.0 << 2418.0;
        QTest::newRow("gn zttzl 570") << "tytolmgn" << Values{{"zttzl", "570"}} << "Text20" << 11735.0 << 3700.0;
        // The horizontal shift keeps its fraction: 2040 + 28.5 = 2068.5.
        QTest::newRow("gj zttzl 28.5") << "tytolmgj" << Values{{"zttzl", "28.5"}} << "Text4" << 2068.5 << 1960.0;
        // An item's own offsets are not rounded.
        QTest::newRow("gn fjrxmu 85.5") << "tytolmgn" << Values{{"fjrxmu", "85.5"}} << "Text4" << 2040.0 << 1985.5;
        QTest::newRow("gn fjrdzl -570") << "tytolmgn" << Values{{"fjrdzl", "-570"}} << "Text30" << 887.0 << 3400.0;
        // 1457 + 5539 = 6996, the same x as the recipient address in Text2.
        QTest::newRow("gj sjrgjl 5539") << "tytolmgj" << Values{{"sjrgjl", "5539"}} << "Text67" << 6996.0 << 3315.0;
        QTest::newRow("gj fjrgju -15") << "tytolmgj" << Values{{"fjrgju", "-15"}} << "Text66" << 1457.0 << 3300.0;
        // Both offsets of one item at once, with opposite signs, so swapped axes would show: 4664
        // - 57 = 4607 and 4955 + 57 = 5012.
        QTest::newRow("gn njslu 57") << "tytolmgn" << Values{{"njsll", "-57"}, {"njslu", "57"}} << "Text27" << 4607.0
                                     << 5012.0;
        // An empty or damaged layout value reads as 0 (the damaged one is told).
        QTest::newRow("gn empty") << "tytolmgn" << Values{{"fjrxml", ""}} << "Text4" << 2040.0 << 1900.0;
        // The value 12abc counts as 0 as a whole. Reading only its leading digits would put the
        // text at 1912.
        QTest::newRow("gn damaged") << "tytolmgn" << Values{{"fjrxml", "abc"}, {"fjrxmu", "12abc"}} << "Text4"
                                    << 2040.0 << 1900.0;
        // This value is a proper number but far out of range, and it is dropped like a damaged one
        // instead of moving the text off the page.
        QTest::newRow("gn beyond half a metre") << "tytolmgn" << Values{{"fjrxmu", "1e300"}} << "Text4" << 2040.0
                                                << 1900.0;
        // The post-code spacing, the last step 183 twips.
        const double senderDigits[] = {4775, 5065, 5355, 5645, 5935, 6175};
        // Both tables already include the spacing of 57. The first four steps are 233 + 57 = 290
        // and the last is 183 + 57 = 240, so recipient digit 6 stands at 11165 + 5 x 57 = 11450.
        const double recipientDigits[] = {10050, 10340, 10630, 10920, 11210, 11450};
        for (int k = 0; k < 6; ++k) {
            // The sender's digits are tried on one window and the recipient's on the other; each
            // spacing value belongs to one side.
            QTest::addRow("gn ybjg1 digit %d", k + 1) << "tytolmgn" << Values{{"ybjg1", "57"}}
                                                      << QString("Text%1").arg(9 + k) << senderDigits[k] << 3700.0;
            QTest::addRow("gj ybjg2 digit %d", k + 1) << "tytolmgj" << Values{{"ybjg2", "57"}}
                                                      << QString("Text%1").arg(15 + k) << recipientDigits[k] << 3700.0;
        }
        // A negative spacing draws the digits together, and the side's own offset is added once,
        // not per digit: 5890 - 5 x 10 + 1 = 5841.
        QTest::newRow("gj ybjg1 -10 digit 6") << "tytolmgj" << Values{{"ybjg1", "-10"}, {"fjrybl", "1"}} << "Text14"
                                              << 5841.0 << 3700.0;
        // The recipient's spacing leaves the sender's sixth digit at 5890, its place with no
        // spacing at all.
        QTest::newRow("gn ybjg2 not for sender") << "tytolmgn" << Values{{"ybjg2", "57"}} << "Text14" << 5890.0
                                                 << 3700.0;
    }
    void positions()
    {
        QFETCH(QString, form);
        QFETCH(Values, layout);
        QFETCH(QString, box);
        QFETCH(double, x);
        QFETCH(double, y);
        // The layout is stored before the window opens, so it applies however early the window
        // reads it. A failed write stops the test here, before it could compare positions of the
        // wrong layout.
        QVERIFY(setLayout(folder(), layoutTableOf(form), layout));
        open(form);
        nameTheBoxes(form == QLatin1String("tytolmgn") ? kDomestic : kInternational);
        click(*w, "Command3");
        const PrintRecord *r = printed(box);
        // Returns from the test if the box was not printed, so the two comparisons below never
        // read through null.
        QVERIFY(r);
        // QCOMPARE allows doubles a tiny relative difference only, so 1985.5 and 1986 still count
        // as different.
        QCOMPARE(r->x, x);
        QCOMPARE(r->y, y);
    }

    // Every item in its order and size; one page set to 15000 x 10000, one job per press.
    void tables_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<double>("size");
        QTest::newRow("gn 打印") << "tytolmgn" << "Command3" << kDomestic << 12.0;
        QTest::newRow("gn 不打印邮编") << "tytolmgn" << "Command12" << kDomesticWithoutPostCodes << 12.0;
        // The international window prints in size 9, the domestic one in 12. It has no second row
        // because it lacks the button for printing without post codes.
        QTest::newRow("gj 打印") << "tytolmgj" << "Command3" << kInternational << 9.0;
    }
    void tables()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QStringList, order);
        QFETCH(double, size);
        open(form);
        nameTheBoxes(form == QLatin1String("tytolmgn") ? kDomestic : kInternational);
        // Pressed twice to show that the second press prints everything again in a job of its own
        // and carries nothing over from the first.
        for (int press = 1; press <= 2; ++press)
            click(*w, button);

        const QList<PrintRecord> &all = p->recorder().records;
        QCOMPARE(all.first().kind, PrintRecord::PageSetup);
        QCOMPARE(all.first().x, 15000.0);
        QCOMPARE(all.first().y, 10000.0);
        QStringList texts;
        for (const PrintRecord &r : p->recorder().texts()) {
            texts << r.text;
            QCOMPARE(r.fontSize, size);
        }
        // Compares the full sequence, so a missing, extra or misplaced item fails, as does
        // anything printed between the two runs.
        QCOMPARE(texts, order + order);
        QCOMPARE(p->recorder().jobCount(), 2);
        int ends = 0, pages = 0;
        for (const PrintRecord &r : all) {
            // The comparison yields 0 or 1, so adding it up counts the matching records.
            ends += r.kind == PrintRecord::JobEnd;
            pages += r.kind == PrintRecord::PageStart;
            QVERIFY(r.page <= 1); // no new page
        }
        QCOMPARE(ends, 2);  // each press ends its document
        QCOMPARE(pages, 2); // of one page
        // The document ends, then the printer's own page is back.
        QCOMPARE(all.last().kind, PrintRecord::PageSetup);
        // The page is restored only once the job is closed: the last record is the page setup and
        // the one before it the job end.
        QCOMPARE(all[all.size() - 2].kind, PrintRecord::JobEnd);
        QVERIFY(!p->printer().hasOwnPageSetup());
    }

    void onlyTheDomesticWindowPrintsWithoutPostCodes()
    {
        open("tytolmgj");
        QVERIFY(!w->findChild<QWidget *>("Command12"));
    }

    // Over-long texts run past the paper: asked first, then printed as typed; an
    // empty box prints nothing at its place.
    void textsAsTyped()
    {
        open("tytolmgn");
        const QString longAddress = QString(300, QChar(0x5730));
        // Empties the recipient's mobile, which opening had filled, so the last check can show
        // that its old value was not printed.
        enter(*w, "Text31", QString());
        w->setText("Text30", longAddress);
        // The answer is the text of the chosen button and is queued before the click, because the
        // question comes up during the print.
        p->scripted().choiceAnswers.push_back(QStringLiteral("仍然打印"));
        click(*w, "Command3");
        // One warning for the whole print, although the other boxes are printed in the same job.
        QCOMPARE(p->scripted().told.size(), 1);
        QVERIFY(p->scripted().told.last().contains("仍要打印吗"));
        QVERIFY(printed(longAddress));
        QVERIFY(printed(kSender.lxr));
        QVERIFY(!p->recorder().findText(kCustomers[0].sj));
    }

    // The print reads the boxes: the filled sender row and recipient.
    void printsTheFilledBoxes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("phone");
        // Here the boxes keep what opening put in them, so the two windows differ in the sender
        // row they print.
        QTest::newRow("gn first sender row") << "tytolmgn" << kSender.lxr << "0571--88886666";
        QTest::newRow("gj last sender row") << "tytolmgj" << kEnglishSender.lxr << "0086571--88887777";
    }
    void printsTheFilledBoxes()
    {
        QFETCH(QString, form);
        QFETCH(QString, sender);
        QFETCH(QString, phone);
        open(form);
        click(*w, "Command3");
        const PrintRecord *r = printed(sender);
        QVERIFY(r);
        // Only x is compared: 2040 is the column of the sender's contact and 4372 that of the
        // sender's phone, both with no shift set.
        QCOMPARE(r->x, 2040.0);
        r = printed(phone);
        QVERIFY(r);
        QCOMPARE(r->x, 4372.0);
        // The recipient's phone line comes from the first customer, filled in on opening without a
        // search.
        QVERIFY(printed("021--55554444"));
    }
};

// As the test class lives in this .cpp file, its moc output is included below it; the meta-object
// code needs the full class definition first.
QTEST_MAIN(TestTytolmgPrint)
#include "test_tytolmg_print.moc"
