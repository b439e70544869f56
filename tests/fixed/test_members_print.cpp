/*
 * Prints from five waybill windows and compares what the recorder took down with coordinate tables
 * held here. One table serves twice: it names the boxes to fill before printing, then gives the
 * text, place and size expected back, so its rows must stand in the order the window prints them.
 * The remaining tests read the recorded job, page and page-size events in sequence. Four forms
 * leave their job open for the next waybill, while ztky ends its job after each print and gives
 * the default page size back.
 */
#include "fixedfixture.h"

using namespace mq;
using namespace mq::test;

namespace {

// Six post-code digits in one row, `step` twips apart.
void digits(PrintTable &f, int firstBox, double x, double step, double y, double size = 9)
{
    // Box numbers and positions rise together: digits(q, 9, 5656, 250, 3015) appends Text9 at x
    // 5656 through Text14 at 5656 + 5 * 250 = 6906, all at y 3015.
    for (int k = 0; k < 6; ++k)
        f.append({QStringLiteral("Text%1").arg(firstBox + k), x + step * k, y, size});
}

// The print tables of the five windows, written from their paper forms.
const QHash<QString, PrintTable> &paperForms()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const QHash<QString, PrintTable> forms = [] {
        QHash<QString, PrintTable> m;
        m["cces"] = {{"Text30", 2332, 2915, 9},  {"Text3", 2332, 3207, 9},   {"Text4", 2332, 3615, 9},
                     {"Text9", 2332, 3906, 9},   {"Text2", 6996, 2915, 9},   {"Text27", 6996, 3215, 9},
                     {"Text25", 6996, 3207, 9},  {"Text23", 6996, 3615, 9},  {"Text10", 6996, 3906, 9},
                     {"Text26", 11077, 2041, 9}, {"Text32", 11077, 2624, 9}, {"Text15", 11077, 3032, 9},
                     {"Text17", 2041, 5539, 9},  {"Text20", 5422, 4664, 9},  {"Text21", 6879, 4664, 9},
                     {"Text16", 8745, 6122, 9}};

        // This table grows in pieces because the digit rows print between the other fields; moving
        // a piece would break the comparison by index.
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

        // The named fields here are size 11, but the digits keep the default size 9.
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
        // A single row is appended here; the longer pieces name PrintTable so that append takes
        // them as a list.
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

// A form added here also needs a table in paperForms(), since a missing key yields an empty table.
const char *const kForms[] = {"cces", "qykd", "fkdwl", "dtkd", "ztky"};

} // namespace

// The CCES, Quanyi, Feikangda, Datian and China Railway Express windows on paper:
// every field at its place moved by the print adjustment, in its size, and the
// way each window ends its page.
class TestMembersPrint : public FixedTest {
    Q_OBJECT

    static void formRows()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : kForms)
            QTest::newRow(form) << QString::fromLatin1(form);
    }

    // Prints once with every printed box holding a text that names it.
    QList<PrintRecord> printNamed(const QString &form)
    {
        // Runs after the window has opened, so the names replace whatever opening put into the
        // boxes. A text that lands in the wrong place then tells which box it came from.
        for (const PrintedAt &f : paperForms().value(form))
            w->setText(f.box, f.box);
        return printOnce();
    }

private slots:
    void everyFieldAtItsPlaceMovedByTheAdjustment_data() { formRows(); }
    void everyFieldAtItsPlaceMovedByTheAdjustment()
    {
        QFETCH(QString, form);
        // Stored before the window opens, so the adjustment is in place whenever the window reads
        // it.
        QVERIFY(seedAdjustment(p->programFolder(), "12.7", "12.5"));
        open(form);
        const QList<PrintRecord> texts = printNamed(form);
        const PrintTable fields = paperForms().value(form);
        // A failed QCOMPARE leaves the test, so texts[i] below cannot run past the end. It also
        // catches a field printed in excess.
        QCOMPARE(texts.size(), fields.size());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            // For cces the first row is Text30 at 2332, 2915, which must come out at 2344.7, 2927.
            const PrintedAt &f = fields[i];
            const PrintRecord &r = texts[i];
            const QString where = QStringLiteral("%1: %2 at %3, %4 size %5")
                                      .arg(f.box, r.text)
                                      .arg(r.x)
                                      .arg(r.y)
                                      .arg(r.fontSize);
            // 12.7 to the right; 12.5 rounds to the even 12 downwards.
            QVERIFY2(r.text == f.box && r.x == f.x + 12.7 && r.y == f.y + 12 && r.fontSize == f.size,
                     qPrintable(where));
            QVERIFY2(r.fontName.isEmpty(), qPrintable(where));
        }
    }

    void typedTextsPrintAsTypedAndNoNumberReadsZero_data() { formRows(); }
    void typedTextsPrintAsTypedAndNoNumberReadsZero()
    {
        QFETCH(QString, form);
        // Neither value is a number, so both offsets count as zero and the field must land exactly
        // on its table position.
        QVERIFY(seedAdjustment(p->programFolder(), "abc", "左"));
        open(form);
        // Copied, not referenced: value() returns a temporary table that is gone after this
        // statement.
        const PrintedAt first = paperForms().value(form).front();
        // The blanks at both ends would show trimming, and the percent sign, underscore and
        // backslash would show any escaping or pattern handling.
        w->setText(first.box, QStringLiteral("  带空格 %_\\ "));
        p->recorder().clear();
        click(*w, w->spec().printButton);
        const PrintRecord *r = p->recorder().findText(QStringLiteral("  带空格 %_\\ "));
        QVERIFY(r);
        QCOMPARE(r->x, first.x);
        QCOMPARE(r->y, first.y);
    }

    void continuousPaperTwoPressesOneJobOfTwoPages_data()
    {
        // ztky is left out because it ends its job after every waybill.
        QTest::addColumn<QString>("form");
        for (const char *form : {"cces", "qykd", "fkdwl", "dtkd"})
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    void continuousPaperTwoPressesOneJobOfTwoPages()
    {
        QFETCH(QString, form);
        open(form);
        p->recorder().clear();
        click(*w, w->spec().printButton);
        click(*w, w->spec().printButton);
        const QList<PrintRecord> &r = p->recorder().records;
        int jobs = 0, pages = 0;
        for (const PrintRecord &rec : r) {
            // An end of job between the presses would split the waybills into two jobs, and these
            // forms set no page size of their own.
            QVERIFY(rec.kind != PrintRecord::PageSetup && rec.kind != PrintRecord::JobEnd);
            jobs += rec.kind == PrintRecord::JobStart;
            pages += rec.kind == PrintRecord::PageStart;
        }
        QCOMPARE(jobs, 1);
        QCOMPARE(pages, 2);
        // The job is still open after the second press, ready for a further waybill on the same
        // paper.
        QVERIFY(p->printer().jobOpen());
        // Page counts alone would not show where the text went: the second waybill must lie on
        // page 2 and the first on page 1.
        QCOMPARE(p->recorder().texts().last().page, 2);
        QCOMPARE(p->recorder().texts().first().page, 1);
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
        // Two presses must give two starts and two ends, in contrast to the single open job of the
        // other four forms.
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
        // Walks the records in order and remembers the latest size, which a PageSetup record
        // carries in x and y. Starting from zero makes a text printed before any setup fail.
        for (const PrintRecord &rec : r) {
            if (rec.kind == PrintRecord::PageSetup) {
                width = rec.x;
                height = rec.y;
            } else if (rec.kind == PrintRecord::Text) {
                QCOMPARE(width, 15000.0);
                QCOMPARE(height, 10000.0);
            }
        }
        // The printer is shared with the window opened next, so a size left behind would carry
        // over to its waybill.
        QVERIFY(!p->printer().hasCustomPageSize());
        w.reset();

        // The Huitong waybill printed next lands on the printer's own page.
        open("htky");
        // Drops the railway records, whose PageSetup entries would otherwise fail the loop below.
        p->recorder().clear();
        click(*w, "Command3");
        // Without any text the loop below could pass on an empty recording.
        QVERIFY(!p->recorder().texts().isEmpty());
        for (const PrintRecord &rec : p->recorder().records)
            QVERIFY(rec.kind != PrintRecord::PageSetup);
        QCOMPARE(p->printer().width(), p->recorder().pageWidthDefault);
        QCOMPARE(p->printer().height(), p->recorder().pageHeightDefault);
    }
};

// Supplies main(); the moc file is included after it because the Q_OBJECT class is defined in this
// source file, not in a header.
QTEST_MAIN(TestMembersPrint)
#include "test_members_print.moc"
