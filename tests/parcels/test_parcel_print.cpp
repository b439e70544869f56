#include "parcelfixture.h"

using namespace mq;
using namespace mq::test;

// Both parcel forms: what a fresh window prints, and each press a page added to the
// open job. (Every box at its place: tests/e2e/test_print_tables.cpp.)
class TestParcelPrint : public WindowTest {
    Q_OBJECT

public:
    TestParcelPrint() : WindowTest(seedParcelRecords, registerParcelWindows) {}

private slots:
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
