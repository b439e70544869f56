#include "fixedfixture.h"

using namespace mq;
using namespace mq::test;

// What the second group's windows print from the records, and Changyu's own page.
// (Every box at its place: tests/e2e/test_print_tables.cpp; continuous paper:
// test_fixed_print.cpp.)
class TestSecondGroupPrint : public WindowTest {
    Q_OBJECT

public:
    TestSecondGroupPrint() : WindowTest(seedWaybillRecords, registerFixedWindows) {}

private slots:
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
        QCOMPARE(printedAt(*w, printOnce(), box), text);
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
        QCOMPARE(printedAt(*w, p->recorder().texts(), "Text3"), kSender.gsmc);
        QCOMPARE(p->recorder().jobCount(), 1);
        QVERIFY(!p->printer().jobOpen());
    }
};

QTEST_MAIN(TestSecondGroupPrint)
#include "test_second_group_print.moc"
