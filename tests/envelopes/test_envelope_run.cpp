#include "envelopes/envelopefixture.h"

using namespace mq;
using namespace mq::test;

Q_DECLARE_METATYPE(mq::EnvelopeKind)

// "连打": one envelope per customer from the current one to the last, each a job of its own.
class TestEnvelopeRun : public WindowTest {
    Q_OBJECT

public:
    TestEnvelopeRun() : WindowTest(seedEnvelopeRecords) {}

    void run(EnvelopeKind kind, MsgResult answer = MsgResult::Yes)
    {
        p->scripted().answers.push_back(answer);
        click(*w, QString::fromLatin1(buttonsOf(kind).run));
    }
    // The recipient company of every job, in job order.
    QStringList printedCompanies() const
    {
        QStringList out;
        for (const PrintRecord &r : p->recorder().texts())
            for (const CustomerRow &c : kCustomers)
                if (r.text == c.gsmc)
                    out << r.text;
        return out;
    }

private slots:
    // From the k-th of n customers: n - k + 1 envelopes, then the first customer again.
    void fromTheCurrentCustomer_data()
    {
        QTest::addColumn<int>("start");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
        QTest::newRow("last") << 2;
    }
    void fromTheCurrentCustomer()
    {
        QFETCH(int, start);
        open("fivetolm");
        gridOf(*w)->clickRow(start);
        run(EnvelopeKind::C5);
        const int n = kCustomers.size();
        QCOMPARE(p->recorder().jobCount(), n - start);
        QStringList expected;
        for (int i = start; i < n; ++i)
            expected << kCustomers[i].gsmc;
        QCOMPARE(printedCompanies(), expected);
        const QList<ShownMessage> &shown = p->scripted().shown;
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].message.text, QStringLiteral("你将打印数据库中所有的客户，是否确认打印？"));
        QCOMPARE(shown[0].message.title, QStringLiteral("信息提示"));
        QCOMPARE(shown[0].message.defaultButton, MsgResult::No);
        QCOMPARE(shown[1].message.text, QStringLiteral("打印结束，按确定后退出！"));
        QCOMPARE(shown[1].message.icon, MsgIcon::None);
        QCOMPARE(customersOf(*w).position(), 0);
        QCOMPARE(text("Text3"), kCustomers[0].gsmc);
        QVERIFY(!p->printer().jobOpen());
        // Each envelope alone in its job, on the kind's page.
        for (const PrintRecord &r : p->recorder().records)
            if (r.kind == PrintRecord::PageStart)
                QCOMPARE(r.page, 1);
        // A second run without touching the list prints every customer.
        p->recorder().clear();
        run(EnvelopeKind::C5);
        QCOMPARE(p->recorder().jobCount(), n);
    }

    // No: nothing printed, nothing moved, the focus on the kind's print button.
    void answerNo_data()
    {
        QTest::addColumn<EnvelopeKind>("kind");
        for (const EnvelopeButtons &b : envelopeButtons())
            QTest::newRow(qPrintable(b.caption)) << b.kind;
    }
    void answerNo()
    {
        QFETCH(EnvelopeKind, kind);
        open("fivetolm");
        gridOf(*w)->clickRow(1);
        run(kind, MsgResult::No);
        QCOMPARE(p->recorder().jobCount(), 0);
        QCOMPARE(customersOf(*w).position(), 1);
        QCOMPARE(text("Text3"), kCustomers[1].gsmc);
        QCOMPARE(focusName(*w), QString::fromLatin1(buttonsOf(kind).print));
    }

    // After a search answered Yes the boxes show the first customer: every customer once.
    void afterNoHitYesEveryCustomerOnce()
    {
        open("fivetolm");
        gridOf(*w)->clickRow(2);
        type(*w, "Text29", "zzz");
        p->scripted().answers.push_back(MsgResult::Yes);
        click(*w, "Command5");
        run(EnvelopeKind::DL);
        QCOMPARE(printedCompanies(), QStringList({kCustomers[0].gsmc, kCustomers[1].gsmc, kCustomers[2].gsmc}));
    }

    // After a lookup the run covers the customers found, and the list keeps them.
    void overTheLookupsList()
    {
        open("fivetolm");
        type(*w, "Text29", "M");
        click(*w, "Command8"); // SHYFMY and MQRJ
        QCOMPARE(customersOf(*w).recordCount(), 2);
        run(EnvelopeKind::ZL);
        QCOMPARE(printedCompanies(), QStringList({kCustomers[0].gsmc, kCustomers[2].gsmc}));
        QCOMPARE(customersOf(*w).recordCount(), 2);
        QCOMPARE(text("Text3"), kCustomers[0].gsmc);
    }

    // With the flag off every envelope of the run goes without the sender; General on its page.
    void flagOffAndGeneralPage()
    {
        QVERIFY(writeSettings(*p, {"[MyApp]", "text74=0"}));
        open("fivetolm");
        run(EnvelopeKind::General);
        QCOMPARE(p->recorder().jobCount(), kCustomers.size());
        QVERIFY(!p->recorder().findText(kSender.gsmc));
        QVERIFY(!p->recorder().findText(kSender.lxr));
        QCOMPARE(p->recorder().texts().size(), 9 * kCustomers.size());
        int pages = 0;
        PrintRecord setup;
        for (const PrintRecord &r : p->recorder().records) {
            if (r.kind == PrintRecord::PageSetup)
                setup = r;
            if (r.kind == PrintRecord::JobStart) {
                ++pages;
                QCOMPARE(setup.x, 14000.0);
                QCOMPARE(setup.y, 12000.0);
            }
        }
        QCOMPARE(pages, kCustomers.size());
    }
};

QTEST_MAIN(TestEnvelopeRun)
#include "test_envelope_run.moc"
