#include "fixedfixture.h"

using namespace mq;
using namespace mq::test;

namespace {

// The print tables of the six windows as their paper forms place the fields, in
// print order.
const QHash<QString, PrintTable> &paperForms()
{
    static const QHash<QString, PrintTable> forms = [] {
        QHash<QString, PrintTable> m;
        m["yskd"] = {{"Text3", 1710, 2451, 9},  {"Text30", 1710, 3021, 9},  {"Text4", 1653, 4161, 9},
                     {"Text9", 3135, 3990, 9},  {"Text17", 3135, 4332, 9}, {"Text25", 5472, 2451, 9},
                     {"Text2", 5472, 3021, 9},  {"Text11", 5472, 3249, 9}, {"Text23", 5415, 4275, 9},
                     {"Text10", 7011, 3990, 9}, {"Text24", 7011, 4332, 9}, {"Text26", 5130, 4959, 9},
                     {"Text21", 2166, 4674, 9}};
        m["zjs"] = {{"Text13", 3990, 1425, 14}, {"Text4", 1995, 2280, 9},  {"Text16", 3705, 2280, 9},
                    {"Text11", 5130, 2280, 9},  {"Text30", 1710, 2679, 9}, {"Text3", 1710, 3135, 9},
                    {"Text17", 1710, 3591, 9},  {"Text9", 3990, 3591, 9},  {"Text23", 1995, 4161, 9},
                    {"Text19", 3705, 4161, 9},  {"Text12", 5130, 4161, 9}, {"Text2", 1710, 4731, 9},
                    {"Text25", 1710, 5187, 9},  {"Text24", 1710, 5586, 9}, {"Text10", 3990, 5586, 9},
                    {"Text27", 1710, 6384, 9},  {"Text26", 1710, 6954, 9}, {"Text20", 6726, 4161, 9},
                    {"Text14", 7695, 4161, 9},  {"Text15", 8664, 4161, 9}, {"Text21", 7695, 5985, 9}};
        // The second address line 285 twips below the first.
        m["cywl"] = {{"Text3", 1458, 2524, 9},   {"Text30", 1458, 3690, 9},  {"Text28", 2524, 4389, 9},
                     {"Text26", 2041, 5047, 9},  {"Text21", 2915, 4081, 9},  {"Text9", 5830, 2757, 9},
                     {"Text23", 7579, 2757, 9},  {"Text25", 5539, 3398, 9},  {"Text2", 5539, 4664, 9},
                     {"Text16", 5539, 4949, 9},  {"Text29", 6705, 5439, 9},  {"Text10", 8162, 3207, 9},
                     {"Text11", 9211, 3207, 9},  {"Text13", 10319, 4314, 9}, {"Text14", 10319, 4781, 9}};
        m["lykd"] = {{"Text30", 1425, 2850, 10}, {"Text3", 1425, 3420, 10},  {"Text28", 3420, 3990, 10},
                     {"Text26", 1425, 5130, 10}, {"Text11", 2280, 7410, 9},  {"Text2", 5985, 2565, 10},
                     {"Text25", 5985, 3021, 10}, {"Text23", 8550, 3477, 10}, {"Text29", 8835, 3990, 10},
                     {"Text16", 8835, 4389, 10}};
        m["flsd"] = {{"Text30", 1425, 3135, 10}, {"Text3", 1425, 3477, 10},  {"Text28", 1425, 3819, 10},
                     {"Text9", 1425, 4104, 10},  {"Text12", 1710, 4560, 10}, {"Text11", 3534, 4560, 9},
                     {"Text14", 4845, 4560, 10}, {"Text26", 1425, 5529, 10}, {"Text2", 6555, 3135, 10},
                     {"Text25", 6555, 3477, 10}, {"Text23", 6840, 4047, 10}, {"Text29", 6840, 4389, 10},
                     {"Text16", 6840, 4617, 10}};
        m["wsbgjjy"] = {{"Text30", 1458, 3790, 9},  {"Text3", 1458, 4664, 9},   {"Text28", 2332, 5539, 9},
                        {"Text12", 1749, 5922, 9},  {"Text26", 1458, 6696, 9},  {"Text27", 1458, 6996, 9},
                        {"Text9", 4664, 2524, 9},   {"Text10", 5864, 2524, 9},  {"Text11", 8062, 2524, 9},
                        {"Text2", 4664, 3790, 9},   {"Text25", 4664, 4664, 9},  {"Text29", 4664, 5922, 9},
                        {"Text23", 6996, 5922, 9},  {"Text13", 9911, 2524, 9},  {"Text14", 11660, 2524, 9}};
        return m;
    }();
    return forms;
}

const char *const kForms[] = {"yskd", "zjs", "cywl", "lykd", "flsd", "wsbgjjy"};
const char *const kContinuous[] = {"yskd", "zjs", "lykd", "flsd", "wsbgjjy"};

} // namespace

// Every field of the second group's windows at its constant place moved only by the
// print adjustment, in its size, and the way each window ends its page.
class TestSecondGroupPrint : public FixedTest {
    Q_OBJECT

private slots:
    void everyFieldAtItsPlace_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("offsetX");
        QTest::addColumn<QString>("offsetY");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        for (const char *form : kForms) {
            const QString f = QString::fromLatin1(form);
            QTest::addRow("%s at zero", form) << f << "0" << "0" << 0.0 << 0.0;
            // Halves go to the even neighbour; X is not rounded.
            QTest::addRow("%s 28.5", form) << f << "57" << "28.5" << 57.0 << 28.0;
            QTest::addRow("%s 29.5", form) << f << "-12.7" << "29.5" << -12.7 << 30.0;
        }
        QTest::newRow("flsd no number") << "flsd" << "abc" << "左" << 0.0 << 0.0;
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
        QCOMPARE(qsizetype(w->spec().print.size()), table.size());
        expectEveryFieldAt(table, dx, dy);
    }

    // What a fresh window prints, read from the records: joined phone lines, the
    // signature, the marks of the defaults.
    void freshWindowPrints_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("yskd sender phone") << "yskd" << "Text17" << "0571--88886666";
        QTest::newRow("yskd recipient phone") << "yskd" << "Text24" << "021--55554444";
        QTest::newRow("yskd signature") << "yskd" << "Text21" << kSender.lxr;
        QTest::newRow("zjs area code") << "zjs" << "Text13" << "021";
        QTest::newRow("zjs sender province") << "zjs" << "Text16" << kSender.hp;
        QTest::newRow("zjs recipient city") << "zjs" << "Text12" << kCustomers[0].shi;
        QTest::newRow("zjs cash") << "zjs" << "Text20" << "√";
        QTest::newRow("zjs account") << "zjs" << "Text14" << "<nothing>";
        QTest::newRow("zjs collect") << "zjs" << "Text15" << "<nothing>";
        QTest::newRow("cywl destination") << "cywl" << "Text9" << "上海黄浦";
        QTest::newRow("cywl sender phone") << "cywl" << "Text28" << "0571--88886666";
        QTest::newRow("cywl other") << "cywl" << "Text10" << "√";
        QTest::newRow("cywl parcel") << "cywl" << "Text11" << " ";
        QTest::newRow("cywl cash") << "cywl" << "Text13" << "√";
        QTest::newRow("cywl account") << "cywl" << "Text14" << " ";
        QTest::newRow("cywl signature") << "cywl" << "Text21" << kSender.lxr;
        QTest::newRow("lykd date") << "lykd" << "Text11" << "2015/12/6";
        QTest::newRow("lykd sender phone") << "lykd" << "Text28" << "0571--88886666";
        QTest::newRow("lykd mobile") << "lykd" << "Text16" << kCustomers[0].sj;
        QTest::newRow("flsd phone") << "flsd" << "Text28" << "0571-88886666";
        QTest::newRow("flsd recipient phone") << "flsd" << "Text29" << "021-55554444";
        QTest::newRow("flsd signature") << "flsd" << "Text12" << kSender.lxr;
        QTest::newRow("flsd date") << "flsd" << "Text11" << "2015/12/6";
        QTest::newRow("wsbgjjy origin") << "wsbgjjy" << "Text9" << kSender.hp;
        QTest::newRow("wsbgjjy destination") << "wsbgjjy" << "Text10" << kCustomers[0].sheng;
        QTest::newRow("wsbgjjy prepaid") << "wsbgjjy" << "Text13" << "√";
        QTest::newRow("wsbgjjy collect") << "wsbgjjy" << "Text14" << "<nothing>";
        QTest::newRow("wsbgjjy signature") << "wsbgjjy" << "Text12" << kSender.lxr;
    }
    void freshWindowPrints()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(QString, text);
        open(form);
        QCOMPARE(printedAt(printOnce(), box), text);
    }

    // The Liyang signature is shown on screen and never printed.
    void liyangSignatureNotPrinted()
    {
        open("lykd");
        QCOMPARE(w->text("Text12"), kSender.lxr);
        QVERIFY(w->box("Text12")->isVisible());
        const QList<PrintRecord> texts = printOnce();
        for (const PrintRecord &r : texts)
            QVERIFY2(r.text != kSender.lxr, qPrintable(r.text));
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
        click(*w, "Command3");
        click(*w, "Command3");
        int jobs = 0, pages = 0;
        for (const PrintRecord &rec : p->recorder().records) {
            QVERIFY(rec.kind != PrintRecord::PageSetup && rec.kind != PrintRecord::JobEnd);
            jobs += rec.kind == PrintRecord::JobStart;
            pages += rec.kind == PrintRecord::PageStart;
        }
        QCOMPARE(jobs, 1);
        QCOMPARE(pages, 2);
        QVERIFY(p->printer().jobOpen());
        QVERIFY(p->forms().openedPrinters.isEmpty()); // no paper form asked for
    }

    // Changyu: the paper form "长宇物流" before every print, one job of one page per
    // press, on the form's 230 x 127 mm.
    void changyuOneJobPerPressOnItsPaper()
    {
        p->forms().formList = {{QStringLiteral("长宇物流"), 230000, 127000}};
        open("cywl");
        p->recorder().clear();
        click(*w, "Command3");
        click(*w, "Command3");
        QCOMPARE(p->forms().selected, QStringList({"长宇物流", "长宇物流"}));
        int jobs = 0, ends = 0;
        for (const PrintRecord &rec : p->recorder().records) {
            jobs += rec.kind == PrintRecord::JobStart;
            ends += rec.kind == PrintRecord::JobEnd;
            if (rec.kind == PrintRecord::PageStart)
                QCOMPARE(rec.page, 1); // no blank page after either waybill
        }
        QCOMPARE(jobs, 2);
        QCOMPARE(ends, 2);
        QVERIFY(!p->printer().jobOpen());
        // Each job on the carrier's paper, 230 x 127 mm; then the printer's own page again.
        const QList<PrintRecord> &all = p->recorder().records;
        for (qsizetype i = 1; i < all.size(); ++i) {
            if (all[i].kind != PrintRecord::JobStart)
                continue;
            QCOMPARE(all[i - 1].kind, PrintRecord::PageSetup);
            QCOMPARE(qRound(all[i - 1].x), 13039);
            QCOMPARE(qRound(all[i - 1].y), 7200);
        }
        QVERIFY(!p->printer().hasOwnPageSetup());
    }

    // A printer that refuses the form: the service's message, then the waybill on
    // the printer's current paper all the same.
    void changyuRefusedFormStillPrints()
    {
        p->forms().addError = 5;
        open("cywl");
        p->recorder().clear();
        click(*w, "Command3");
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().shown[0].message.title, QString("Access Denied!"));
        QCOMPARE(p->scripted().shown[0].message.text,
                 "You do not have permissions to add a form to " + p->printer().deviceName());
        QVERIFY(p->forms().selected.isEmpty());
        QCOMPARE(printedAt(p->recorder().texts(), "Text3"), kSender.gsmc);
        QCOMPARE(p->recorder().jobCount(), 1);
        QVERIFY(!p->printer().jobOpen());
    }
};

QTEST_MAIN(TestSecondGroupPrint)
#include "test_second_group_print.moc"
