#include "fixedfixture.h"

using namespace mq;
using namespace mq::test;

namespace {

// The Huitong and Xinfeihong print tables as their paper forms place them.
PrintTable htkyTable()
{
    return {{"Text4", 2040, 1749, 9},    {"Text49", 4373, 1749, 9},   {"Text3", 2040, 2332, 9},
            {"Text30", 1166, 3081, 11},  {"Text9", 2432, 3548, 10},   {"Text50", 4732, 3548, 10},
            {"Text23", 7579, 1749, 9},   {"Text32", 9911, 1749, 9},   {"Text25", 7579, 2332, 9},
            {"Text2", 6704, 3081, 11},   {"Text51", 6704, 3381, 11},  {"Text10", 7971, 3548, 10},
            {"Text24", 10221, 3548, 10}, {"Text18", 1049, 4014, 9},   {"Text19", 2020, 4014, 9},
            {"Text44", 1049, 4364, 9},   {"Text27", 2873, 4364, 9},   {"Text28", 3456, 4364, 9},
            {"Text29", 4039, 4364, 9},   {"Text38", 4622, 4364, 9},   {"Text39", 5205, 4364, 9},
            {"Text15", 1166, 5064, 9},   {"Text40", 4664, 5064, 9},   {"Text42", 2873, 5314, 9},
            {"Text47", 3606, 5314, 9},   {"Text43", 4664, 5314, 9},   {"Text16", 1715, 6222, 9},
            {"Text17", 2066, 5905, 9},   {"Text20", 8571, 4364, 9},   {"Text21", 10221, 4364, 9}};
}

PrintTable xfhsdTable()
{
    PrintTable t = {{"Text4", 2041, 1674, 9},  {"Text51", 4664, 1674, 9}, {"Text3", 2141, 2241, 9},
                    {"Text30", 1466, 3257, 9}, {"Text9", 2832, 3798, 9},  {"Text32", 10294, 1466, 9},
                    {"Text25", 6579, 2241, 9}, {"Text2", 6496, 3257, 9},  {"Text52", 6496, 3557, 9},
                    {"Text10", 7179, 3798, 9}, {"Text23", 9694, 3798, 9}, {"Text18", 1449, 4173, 9},
                    {"Text19", 2599, 4173, 9}, {"Text42", 1449, 4573, 9}};
    // The five capital cells.
    const double capitals[] = {3040, 3498, 4081, 4664, 5297};
    const char *cells[] = {"Text27", "Text28", "Text29", "Text38", "Text39"};
    for (int i = 0; i < 5; ++i)
        t.append({cells[i], capitals[i], 4573, 9});
    t += PrintTable{{"Text15", 1766, 5156, 9}, {"Text40", 4583, 5156, 9}, {"Text43", 3157, 5504, 9},
                    {"Text44", 3964, 5504, 9}, {"Text24", 4547, 5504, 9}, {"Text33", 5130, 5504, 9},
                    {"Text48", 1626, 6122, 9}, {"Text17", 2332, 5822, 9}, {"Text20", 7945, 4573, 9},
                    {"Text21", 8745, 4573, 9}, {"Text49", 9857, 4573, 9}};
    return t;
}

// Six post-code digits in one row, `step` twips apart.
void digits(PrintTable &f, int firstBox, double x, double step, double y, double size = 9)
{
    for (int k = 0; k < 6; ++k)
        f.append({QStringLiteral("Text%1").arg(firstBox + k), x + step * k, y, size});
}

// The print tables of the seven windows, written from their paper forms.
const QHash<QString, PrintTable> &paperForms()
{
    static const QHash<QString, PrintTable> forms = [] {
        QHash<QString, PrintTable> m;
        m["htky"] = htkyTable();
        m["xfhsd"] = xfhsdTable();
        m["cces"] = {{"Text30", 2332, 2915, 9},  {"Text3", 2332, 3207, 9},   {"Text4", 2332, 3615, 9},
                     {"Text9", 2332, 3906, 9},   {"Text2", 6996, 2915, 9},   {"Text27", 6996, 3215, 9},
                     {"Text25", 6996, 3207, 9},  {"Text23", 6996, 3615, 9},  {"Text10", 6996, 3906, 9},
                     {"Text26", 11077, 2041, 9}, {"Text32", 11077, 2624, 9}, {"Text15", 11077, 3032, 9},
                     {"Text17", 2041, 5539, 9},  {"Text20", 5422, 4664, 9},  {"Text21", 6879, 4664, 9},
                     {"Text16", 8745, 6122, 9}};

        PrintTable q = {{"Text3", 2041, 2040, 9}, {"Text30", 2041, 2640, 9}};
        digits(q, 9, 5656, 250, 3015);
        q.append(PrintTable{{"Text4", 2041, 3581, 9}, {"Text28", 4373, 3581, 9}, {"Text25", 2041, 4498, 9},
                           {"Text2", 2041, 5015, 9}});
        digits(q, 15, 5656, 250, 5421);
        q.append(PrintTable{{"Text23", 2041, 5922, 9}, {"Text29", 4373, 5922, 9}, {"Text35", 7287, 1458, 9},
                           {"Text27", 7287, 2041, 9}, {"Text34", 9328, 2041, 9}, {"Text32", 7171, 2624, 9},
                           {"Text33", 8337, 2624, 9}, {"Text26", 7579, 3498, 9}, {"Text41", 7171, 4198, 9},
                           {"Text42", 9153, 4198, 9}, {"Text43", 7171, 4431, 9}, {"Text45", 7171, 5613, 9},
                           {"Text44", 9153, 5613, 9}, {"Text37", 1458, 7171, 9}});
        m["qykd"] = q;

        PrintTable f = {{"Text32", 1985, 1814, 11}, {"Text28", 1531, 2268, 11}};
        digits(f, 9, 3856, 200, 2268);
        f.append(PrintTable{{"Text3", 1418, 2948, 11}, {"Text30", 1418, 3402, 11}, {"Text26", 1418, 3969, 11},
                           {"Text23", 5840, 1814, 11}, {"Text29", 6237, 2266, 11}});
        digits(f, 15, 8505, 200, 2266);
        f.append(PrintTable{{"Text25", 5954, 2948, 11}, {"Text2", 5954, 3402, 11}, {"Text27", 5954, 3702, 11}});
        m["fkdwl"] = f;

        PrintTable d = {{"Text4", 2624, 2041, 9},  {"Text28", 4956, 2041, 9}, {"Text3", 2424, 2457, 9},
                                {"Text30", 2024, 3107, 9}, {"Text24", 2041, 3615, 9}};
        digits(d, 9, 5189, 350, 3615);
        d.append(PrintTable{{"Text23", 2624, 3998, 9}, {"Text29", 4956, 3998, 9}, {"Text25", 2424, 4464, 9},
                           {"Text2", 2024, 5047, 9}, {"Text27", 2041, 5653, 9}});
        digits(d, 15, 5189, 350, 5653);
        d.append({"Text26", 2041, 6696, 9});
        m["dtkd"] = d;

        PrintTable z = {{"Text26", 1458, 5247, 9}, {"Text27", 1458, 5539, 9}, {"Text3", 1458, 5830, 9},
                                {"Text4", 5247, 5830, 9},  {"Text30", 1458, 6122, 9}};
        digits(z, 9, 1458, 200, 6413);
        z.append(PrintTable{{"Text29", 4373, 6413, 9}, {"Text21", 1749, 6705, 9}, {"Text38", 4664, 6705, 9},
                           {"Text25", 1458, 7054, 9}, {"Text23", 5247, 7054, 9}, {"Text2", 1458, 7346, 9}});
        digits(z, 15, 1458, 200, 7637);
        z.append(PrintTable{{"Text28", 4373, 7637, 9}, {"Text39", 1749, 7929, 9}, {"Text40", 4664, 7929, 9},
                           {"Text41", 1749, 8454, 9}, {"Text37", 1749, 9736, 9}});
        m["ztky"] = z;
        return m;
    }();
    return forms;
}

const char *const kForms[] = {"htky", "xfhsd", "cces", "qykd", "fkdwl", "dtkd", "ztky"};
// The windows printing on continuous paper: a press adds a page to the open job.
const char *const kContinuous[] = {"htky", "xfhsd", "cces", "qykd", "fkdwl", "dtkd"};

} // namespace

// Every field of each fixed-layout window at its constant place moved only by the
// print adjustment, in its size, and the way each window ends its page.
class TestFixedPrint : public FixedTest {
    Q_OBJECT

    static void formRows()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : kForms)
            QTest::newRow(form) << QString::fromLatin1(form);
    }

private slots:
    void everyFieldAtItsPlace_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("offsetX");
        QTest::addColumn<QString>("offsetY");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        // 12.7 to the right; 12.5 rounds to the even 12.
        for (const char *form : kForms)
            QTest::newRow(form) << QString::fromLatin1(form) << "12.7" << "12.5" << 12.7 << 12.0;
        // Halves go to the even neighbour; a text without a leading number is 0; a
        // huge offset moves the fields and never fails.
        QTest::newRow("htky 13.5") << "htky" << "-3" << "13.5" << -3.0 << 14.0;
        QTest::newRow("htky no number") << "htky" << "abc" << "右12" << 0.0 << 0.0;
        QTest::newRow("xfhsd huge") << "xfhsd" << "1e6" << "70000" << 1e6 << 70000.0;
        QTest::newRow("ztky no number") << "ztky" << "abc" << "左" << 0.0 << 0.0;
    }
    void everyFieldAtItsPlace()
    {
        QFETCH(QString, form);
        QFETCH(QString, offsetX);
        QFETCH(QString, offsetY);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QVERIFY(seedAdjustment(p->programFolder(), offsetX, offsetY));
        open(form);
        const PrintTable table = paperForms().value(form);
        QVERIFY(!table.isEmpty());
        // Every printed box a text of its own, so that each record names its box.
        for (int i = 0; i < table.size(); ++i)
            w->setText(table[i].box, QStringLiteral("v%1").arg(i + 1));
        const QString face = p->printer().fontName();
        const QList<PrintRecord> texts = printOnce();
        QCOMPARE(texts.size(), table.size());
        for (int i = 0; i < table.size(); ++i) {
            const PrintRecord &r = texts[i];
            const PrintedAt &e = table[i];
            const QString where = QStringLiteral("%1 row %2").arg(e.box).arg(i + 1);
            QVERIFY2(r.text == QStringLiteral("v%1").arg(i + 1), qPrintable(where + " text " + r.text));
            QVERIFY2(qFuzzyCompare(r.x + 1, e.x + dx + 1), qPrintable(where + " x " + QString::number(r.x)));
            QVERIFY2(qFuzzyCompare(r.y + 1, e.y + dy + 1), qPrintable(where + " y " + QString::number(r.y)));
            QVERIFY2(r.fontSize == e.size, qPrintable(where));
            QCOMPARE(r.fontName, face); // no font name is set
        }
    }

    void typedTextsPrintAsTyped_data() { formRows(); }
    void typedTextsPrintAsTyped()
    {
        QFETCH(QString, form);
        QVERIFY(seedAdjustment(p->programFolder(), "abc", "左")); // no number: 0
        open(form);
        const PrintedAt first = paperForms().value(form).front();
        w->setText(first.box, QStringLiteral("  带空格 %_\\ "));
        p->recorder().clear();
        click(*w, w->spec().printButton);
        const PrintRecord *r = p->recorder().findText(QStringLiteral("  带空格 %_\\ "));
        QVERIFY(r);
        QCOMPARE(r->x, first.x);
        QCOMPARE(r->y, first.y);
    }

    // The table holds each field once and only the printed boxes.
    void everyBoxPrintsOnce_data() { formRows(); }
    void everyBoxPrintsOnce()
    {
        QFETCH(QString, form);
        open(form);
        QSet<QString> seen;
        for (const PrintField &f : w->spec().print) {
            QVERIFY2(!seen.contains(f.box), f.box);
            seen.insert(f.box);
            QVERIFY2(w->box(f.box), f.box);
        }
        // The picked company never prints.
        QVERIFY(!seen.contains("Text7"));
    }

    // An empty box prints as an empty line at its place; a hidden second address
    // line prints empty.
    void emptyAndHiddenBoxesPrintEmpty()
    {
        open("htky");
        QVERIFY(!w->box("Text51")->isVisible());
        w->setText("Text40", QString());
        const QList<PrintRecord> texts = printOnce();
        QCOMPARE(printedAt(texts, "Text51"), QString("<nothing>"));
        QCOMPARE(printedAt(texts, "Text40"), QString("<nothing>"));
        QCOMPARE(printedAt(texts, "Text10"), QString("021--55554444"));
    }

    void continuousPaperTwoPressesOneJobOfTwoPages_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : kContinuous)
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    void continuousPaperTwoPressesOneJobOfTwoPages()
    {
        QFETCH(QString, form);
        open(form);
        p->recorder().clear();
        click(*w, w->spec().printButton);
        click(*w, w->spec().printButton);
        int jobs = 0, pages = 0;
        for (const PrintRecord &rec : p->recorder().records) {
            QVERIFY(rec.kind != PrintRecord::PageSetup && rec.kind != PrintRecord::JobEnd);
            jobs += rec.kind == PrintRecord::JobStart;
            pages += rec.kind == PrintRecord::PageStart;
        }
        QCOMPARE(jobs, 1);
        QCOMPARE(pages, 2);
        QVERIFY(p->printer().jobOpen());
        QCOMPARE(p->recorder().texts().first().page, 1);
        QCOMPARE(p->recorder().texts().last().page, 2);
        QVERIFY(!p->printer().hasCustomPageSize());
    }

    // China Railway Express: its own page, and one job per waybill; the printer's
    // default page comes back for the windows that set none.
    void railwayTwoJobsAtItsSizeThenTheDefault()
    {
        open("ztky");
        p->recorder().clear();
        click(*w, "Command3");
        click(*w, "Command3");
        const QList<PrintRecord> &r = p->recorder().records;
        int jobs = 0, ends = 0;
        for (const PrintRecord &rec : r) {
            jobs += rec.kind == PrintRecord::JobStart;
            ends += rec.kind == PrintRecord::JobEnd;
            if (rec.kind == PrintRecord::PageStart)
                QCOMPARE(rec.page, 1); // no blank page after either waybill
        }
        QCOMPARE(jobs, 2);
        QCOMPARE(ends, 2);
        QVERIFY(!p->printer().jobOpen());
        // Every text lay on a 15000 x 10000 page: the size set before it.
        double width = 0, height = 0;
        for (const PrintRecord &rec : r) {
            if (rec.kind == PrintRecord::PageSetup) {
                width = rec.x;
                height = rec.y;
            } else if (rec.kind == PrintRecord::Text) {
                QCOMPARE(width, 15000.0);
                QCOMPARE(height, 10000.0);
            }
        }
        QVERIFY(!p->printer().hasCustomPageSize());
        w.reset();

        // The Huitong waybill printed next lands on the printer's own page.
        open("htky");
        p->recorder().clear();
        click(*w, "Command3");
        QVERIFY(!p->recorder().texts().isEmpty());
        for (const PrintRecord &rec : p->recorder().records)
            QVERIFY(rec.kind != PrintRecord::PageSetup);
        QCOMPARE(p->printer().width(), p->recorder().pageWidthDefault);
        QCOMPARE(p->printer().height(), p->recorder().pageHeightDefault);
    }
};

QTEST_MAIN(TestFixedPrint)
#include "test_fixed_print.moc"
