#include "fixedfixture.h"

using namespace mq;
using namespace mq::test;

namespace {

const char *const kForms[] = {"htky", "xfhsd", "cces", "qykd", "fkdwl", "dtkd", "ztky"};
// The first group's windows printing on continuous paper: a press adds a page to
// the open job.
const char *const kContinuous[] = {"htky", "xfhsd", "cces", "qykd", "fkdwl", "dtkd"};

} // namespace

// Each fixed-layout window's typed texts, boxes printed once, empty boxes, and the
// way each window ends its page. (Every box at its place: tests/e2e/test_print_tables.cpp.)
class TestFixedPrint : public WindowTest {
    Q_OBJECT

public:
    TestFixedPrint() : WindowTest(seedWaybillRecords, registerFixedWindows) {}

    static void formRows()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : kForms)
            QTest::newRow(form) << QString::fromLatin1(form);
    }

private slots:
    void typedTextsPrintAsTyped_data() { formRows(); }
    void typedTextsPrintAsTyped()
    {
        QFETCH(QString, form);
        QVERIFY(seedAdjustment(p->programFolder(), "abc", "左")); // no number: 0
        open(form);
        const PrintedAt first = paperTable(form).front();
        w->setText(first.box, QStringLiteral("  带空格 %_\\ "));
        p->recorder().clear();
        click(*w, fixedSpec(*w).carrier.controls.print);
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
        for (const PrintField &f : fixedSpec(*w).carrier.print) {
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
        QCOMPARE(printedAt(*w, texts, "Text51"), QString("<nothing>"));
        QCOMPARE(printedAt(*w, texts, "Text40"), QString("<nothing>"));
        QCOMPARE(printedAt(*w, texts, "Text10"), QString("021--55554444"));
    }

    // Every window on continuous paper (the second group's and the international
    // EMS waybill's too): two presses, one job of two pages, left open for the next.
    void continuousPaperTwoPressesOneJobOfTwoPages_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : kContinuous)
            QTest::newRow(form) << QString::fromLatin1(form);
        for (const char *form : {"yskd", "zjs", "lykd", "flsd", "wsbgjjy", "emsgj"})
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    void continuousPaperTwoPressesOneJobOfTwoPages()
    {
        QFETCH(QString, form);
        open(form);
        p->recorder().clear();
        click(*w, fixedSpec(*w).carrier.controls.print);
        click(*w, fixedSpec(*w).carrier.controls.print);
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
        QVERIFY(p->forms().openedPrinters.isEmpty()); // no paper form asked for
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
