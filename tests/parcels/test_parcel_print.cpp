#include "parcelfixture.h"

using namespace mq;
using namespace mq::test;

namespace {

// Six post-code digits in one row.
void digits(PrintTable &t, int firstBox, const QList<double> &xs, double y)
{
    for (int k = 0; k < 6; ++k)
        t.append({QStringLiteral("Text%1").arg(firstBox + k), xs[k], y, 9});
}

// The express parcel form: each block's address first, its name and phone line
// last; names, phones and addresses at 11 points.
PrintTable expressForm()
{
    PrintTable t;
    digits(t, 15, {1678, 2027, 2377, 2727, 3027, 3377}, 2452);
    t += PrintTable{{"Text2", 2624, 3035, 11},  {"Text38", 2624, 3335, 11}, {"Text25", 2041, 3418, 9},
                    {"Text23", 2377, 4001, 11}, {"Text29", 4373, 4001, 11}, {"Text30", 2624, 4493, 11},
                    {"Text3", 2041, 4956, 9},   {"Text4", 2377, 5559, 11},  {"Text28", 4373, 5559, 11}};
    digits(t, 9, {4706, 4956, 5206, 5456, 5706, 5956}, 6042);
    t += PrintTable{{"Text26", 6896, 2715, 9}, {"Text27", 6896, 3198, 9}, {"Text32", 7987, 3906, 9},
                    {"Text33", 8862, 3906, 9}, {"Text34", 7579, 4433, 9}, {"Text35", 6705, 5364, 9},
                    {"Text36", 8104, 5364, 9}, {"Text37", 7113, 5713, 9}};
    return t;
}

// The ordinary parcel form: recipient digits 5 and 6 at 3077 and 3427, sender digits
// from 4656, contents at 6996, the "是" tick 50 twips higher, everything at 9 points,
// each block's name and phone line first.
PrintTable ordinaryForm()
{
    PrintTable t;
    digits(t, 15, {1678, 2027, 2377, 2727, 3077, 3427}, 2452);
    t += PrintTable{{"Text23", 2332, 2915, 9}, {"Text29", 4373, 2915, 9}, {"Text25", 2624, 3323, 9},
                    {"Text2", 2624, 3673, 9},  {"Text38", 2624, 3973, 9}, {"Text4", 2332, 4489, 9},
                    {"Text28", 4373, 4489, 9}, {"Text3", 2624, 4839, 9},  {"Text30", 2624, 5189, 9}};
    digits(t, 9, {4656, 4906, 5156, 5406, 5656, 5906}, 6042);
    t += PrintTable{{"Text26", 6996, 2715, 9}, {"Text27", 6996, 3198, 9}, {"Text32", 7987, 3856, 9},
                    {"Text33", 8862, 3906, 9}, {"Text34", 7579, 4433, 9}, {"Text35", 6705, 5364, 9},
                    {"Text36", 8104, 5364, 9}, {"Text37", 7113, 5713, 9}};
    return t;
}

} // namespace

// Both parcel forms print every box at its constant place moved by the print
// adjustment, in its size and order, and add a page to the open job.
class TestParcelPrint : public ParcelTest {
    Q_OBJECT

private slots:
    void everyFieldAtItsPlace_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<PrintTable>("table");
        QTest::addColumn<QString>("offsetX");
        QTest::addColumn<QString>("offsetY");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        const struct {
            const char *form;
            PrintTable table;
        } forms[] = {{"gnkdbg", expressForm()}, {"gnptbg", ordinaryForm()}};
        for (const auto &f : forms) {
            const QString n = QString::fromLatin1(f.form);
            QTest::newRow(qPrintable(n + " no offset")) << n << f.table << "0" << "0" << 0.0 << 0.0;
            // The horizontal offset keeps its fraction; the vertical one goes to the
            // even neighbour.
            QTest::newRow(qPrintable(n + " 10.5")) << n << f.table << "10.5" << "10.5" << 10.5 << 10.0;
            QTest::newRow(qPrintable(n + " 11.5")) << n << f.table << "0" << "11.5" << 0.0 << 12.0;
            QTest::newRow(qPrintable(n + " -20")) << n << f.table << "-3" << "-20" << -3.0 << -20.0;
            QTest::newRow(qPrintable(n + " no number")) << n << f.table << "abc" << "上" << 0.0 << 0.0;
            // Far beyond 16-bit twips: the fields move, nothing fails.
            QTest::newRow(qPrintable(n + " huge")) << n << f.table << "1e6" << "70000" << 1e6 << 70000.0;
        }
    }
    void everyFieldAtItsPlace()
    {
        QFETCH(QString, form);
        QFETCH(PrintTable, table);
        QFETCH(QString, offsetX);
        QFETCH(QString, offsetY);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QVERIFY(seedAdjustment(folder(), offsetX, offsetY));
        open(form);
        QCOMPARE(table.size(), 29);
        // Every printed box a text of its own, so that each record names its box.
        for (int i = 0; i < table.size(); ++i)
            w->setText(table[i].box, QStringLiteral("v%1").arg(i + 1));
        const QString face = p->printer().fontName();
        const QList<PrintRecord> texts = printWith("Command3");
        QCOMPARE(texts.size(), table.size());
        for (int i = 0; i < table.size(); ++i) {
            const PrintRecord &r = texts[i];
            const PrintedAt &e = table[i];
            const QString where = QStringLiteral("%1 row %2").arg(e.box).arg(i + 1);
            QVERIFY2(r.text == QStringLiteral("v%1").arg(i + 1), qPrintable(where + " text " + r.text));
            QVERIFY2(qFuzzyCompare(r.x + 1, e.x + dx + 1), qPrintable(where + " x " + QString::number(r.x)));
            QVERIFY2(qFuzzyCompare(r.y + 1, e.y + dy + 1), qPrintable(where + " y " + QString::number(r.y)));
            QVERIFY2(r.fontSize == e.size, qPrintable(where + " size " + QString::number(r.fontSize)));
            QCOMPARE(r.fontName, face); // no font name is set
        }
    }

    // What a fresh window prints: the first customer and the sender with their
    // phone lines, the default ticks; empty boxes and the hidden second address line
    // put nothing on the paper.
    void freshWindowPrints_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("gnkdbg") << "gnkdbg";
        QTest::newRow("gnptbg") << "gnptbg";
    }
    void freshWindowPrints()
    {
        QFETCH(QString, form);
        open(form);
        type(*w, "Text34", "500");
        const QList<PrintRecord> texts = printWith("Command3");
        QStringList printed;
        for (const PrintRecord &r : texts)
            printed << r.text;
        for (const char *t : {"上海远方贸易", "南京路 2 号", "赵六", "021--55554444", "杭州穆桥软件", "文三路 1 号",
                              "王五", "0571--88886666", "√", "500"})
            QVERIFY2(printed.contains(QString::fromUtf8(t)), t);
        // "是" and "退还寄件人" marked; their partners, the item name, the quantity and
        // the second address line print nothing.
        QCOMPARE(printed.count("√"), 2);
        QCOMPARE(printed.join("|").count("王五"), 2); // the contact and the signature
        QCOMPARE(printed.count(" "), 2);              // the partners' blanks
        QCOMPARE(texts.size(), 29 - 3);               // no Text26, Text27, Text38
    }

    // Continuous paper: each press adds a page to the job, which stays open.
    void twoPressesOneJobOfTwoPages_data() { freshWindowPrints_data(); }
    void twoPressesOneJobOfTwoPages()
    {
        QFETCH(QString, form);
        open(form);
        press("Check2"); // not insured: no amount needed
        p->recorder().clear();
        click(*w, "Command3");
        click(*w, "Command3");
        QCOMPARE(countRecords(p->recorder(), PrintRecord::JobStart), 1);
        QCOMPARE(countRecords(p->recorder(), PrintRecord::PageStart), 2);
        QCOMPARE(countRecords(p->recorder(), PrintRecord::JobEnd), 0);
        QVERIFY(p->printer().jobOpen());
        QCOMPARE(p->recorder().texts().last().page, 2);
    }
};

QTEST_MAIN(TestParcelPrint)
#include "test_parcel_print.moc"
