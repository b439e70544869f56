#include "fixedfixture.h"
#include "app/zbd.h"

using namespace mq;
using namespace mq::test;

namespace {

// The sender of English forms: the last row of the sender table.
struct EnglishSender {
    QString gsmc, dzh, dhqh, dh, lxr, hc, dhhqh, postCode;
};
const EnglishSender kEnglish{"Muqiao Software", "1 Wensan Road", "571", "88886666", "Wang Wu", "Hangzhou", "China",
                             "310012"};

bool setFields(View &v, const QList<std::pair<const char *, QString>> &fields)
{
    for (const auto &[field, value] : fields)
        v.setField(field, value);
    return v.update();
}

QList<std::pair<const char *, QString>> postCodeFields(const QString &digits)
{
    QList<std::pair<const char *, QString>> f;
    static const char *const names[] = {"yb1", "yb2", "yb3", "yb4", "yb5", "yb6"};
    for (int k = 0; k < 6; ++k)
        f.append({names[k], digits.mid(k, 1)});
    return f;
}

bool seedEnglishSender(const QString &folder, const EnglishSender &s = kEnglish)
{
    View v(folder, DbFile::Main, QStringLiteral("bssz"));
    if (!v.queryAll() || v.recordCount() < 2)
        return false;
    v.moveLast();
    return setFields(v, {{"gsmc", s.gsmc}, {"dzh", s.dzh}, {"dhqh", s.dhqh}, {"dh", s.dh}, {"lxr", s.lxr},
                         {"hc", s.hc}, {"dhhqh", s.dhhqh}}) &&
           setFields(v, postCodeFields(s.postCode));
}

// The first customer's country and post code (the seeded rows have none).
bool seedFirstCustomerAbroad(const QString &folder, const QString &country, const QString &postCode)
{
    View v(folder, DbFile::Main, QStringLiteral("khb"));
    if (!v.queryAll() || !v.hasCurrent())
        return false;
    return setFields(v, {{"dhhqh", country}}) && setFields(v, postCodeFields(postCode));
}

} // namespace

// The international EMS waybill: the last sender row, city and country on both
// sides, the customer the boxes show kept across activations, 24 fields at 9 points.
class TestEmsgj : public WindowTest {
    Q_OBJECT

public:
    TestEmsgj() : WindowTest(seedWaybillRecords, registerFixedWindows) {}

    void openEmsgj()
    {
        QVERIFY(seedEnglishSender(folder()));
        QVERIFY(seedFirstCustomerAbroad(folder(), "USA", "902101"));
        open("emsgj");
    }

    // The customer picker closed without a choice: the activation follows.
    void cancelPick()
    {
        roundTrip(cancelPicker(), "Command2");
    }

private slots:
    // ---- printing ----

    // The post codes of the records, digit by digit: the sender's 150 twips apart,
    // the recipient's 200.
    void postCodeDigitSteps()
    {
        openEmsgj();
        const QList<PrintRecord> texts = printOnce();
        const struct {
            QString code;
            double x, step, y;
        } rows[] = {{kEnglish.postCode, 2624, 150, 4839}, {"902101", 7288, 200, 4373}};
        for (const auto &row : rows) {
            QStringList seen;
            for (int k = 0; k < 6; ++k)
                for (const PrintRecord &r : texts)
                    if (r.x == row.x + row.step * k && r.y == row.y)
                        seen << r.text;
            QCOMPARE(seen.join(QString()), row.code);
        }
    }

    // ---- the sender ----

    // The last sender row from the first waybill on, city and country beside it;
    // never the first row, neither after a pick, a row choice nor a search.
    void lastSenderRow()
    {
        openEmsgj();
        const auto expectEnglish = [this](const QString &where) {
            QVERIFY2(w->text("Text3") == kEnglish.gsmc, qPrintable(where + ": " + w->text("Text3")));
            QCOMPARE(w->text("Text4"), kEnglish.lxr);
            QCOMPARE(w->text("Text30"), kEnglish.dzh);
            QCOMPARE(w->text("Text26"), kEnglish.hc);
            QCOMPARE(w->text("Text27"), kEnglish.dhhqh);
            QCOMPARE(w->text("Text28"), QString("571--88886666"));
            QCOMPARE(w->text("Text9") + w->text("Text14"), QString("32"));
        };
        expectEnglish("opening");
        const QList<PrintRecord> texts = printOnce();
        QCOMPARE(printedAt(*w, texts, "Text3"), kEnglish.gsmc);
        QVERIFY(!p->recorder().findText(kSender.gsmc));
        gridOf(*w)->clickRow(1);
        expectEnglish("row");
        enter(*w, "Text21", "穆桥");
        click(*w, "Command5");
        expectEnglish("search");
        p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc));
        click(*w, "Command2");
        settle();
        expectEnglish("pick");
        cancelPick();
        expectEnglish("cancelled pick");
    }

    // Every activation reads the sender afresh.
    void senderReadAtEveryActivation()
    {
        openEmsgj();
        EnglishSender moved = kEnglish;
        moved.lxr = "Li Si";
        moved.hc = "Ningbo";
        QVERIFY(seedEnglishSender(folder(), moved));
        QCOMPARE(w->text("Text4"), kEnglish.lxr);
        cancelPick();
        QCOMPARE(w->text("Text4"), moved.lxr);
        QCOMPARE(w->text("Text26"), moved.hc);
    }

    // An empty customer table fills no recipient; the sender is still the last row,
    // read at every activation, and prints.
    void noCustomersStillTheLastSender()
    {
        QVERIFY(seedEnglishSender(folder()));
        QVERIFY(seedCustomers(folder(), {}));
        open("emsgj");
        QCOMPARE(w->text("Text3"), kEnglish.gsmc);
        QCOMPARE(w->text("Text25"), QString());
        EnglishSender moved = kEnglish;
        moved.lxr = "Li Si";
        QVERIFY(seedEnglishSender(folder(), moved));
        cancelPick();
        QCOMPARE(w->text("Text4"), moved.lxr);
        QCOMPARE(printedAt(*w, printOnce(), "Text3"), kEnglish.gsmc);
    }

    // ---- the recipient ----

    void recipientCityCountryAndPhone()
    {
        openEmsgj();
        QCOMPARE(w->windowTitle(), QString("国际邮政特快专递"));
        QCOMPARE(w->text("Text23"), kCustomers[0].lxr);
        QCOMPARE(w->text("Text32"), kCustomers[0].shi);
        QCOMPARE(w->text("Text33"), QString("USA"));
        QCOMPARE(w->text("Text29"), QString("021--55554444"));
        QCOMPARE(focusName(*w), QString("Text21"));
        // No province anywhere.
        for (QLineEdit *b : w->findChildren<QLineEdit *>())
            QVERIFY2(b->text() != kCustomers[0].sheng && b->text() != kSender.hp, qPrintable(b->objectName()));
        // Without area code the joined line keeps its two hyphens.
        gridOf(*w)->clickRow(2);
        QCOMPARE(w->text("Text29"), QString("--33332222"));
        // The mobile into the phone line, also when empty; the next row choice joins again.
        click(*w, "Command1");
        QCOMPARE(w->text("Text29"), QString());
        gridOf(*w)->clickRow(1);
        QCOMPARE(w->text("Text29"), QString("010--62750000"));
        click(*w, "Command1");
        QCOMPARE(w->text("Text29"), kCustomers[1].sj);
    }

    // A customer chosen in the grid stays the recipient when the picker is closed
    // without a choice: the activation re-reads the list and keeps it, with its
    // lines joined again.
    void cancelledPickKeepsTheGridCustomer()
    {
        openEmsgj();
        gridOf(*w)->clickRow(1);
        click(*w, "Command1");
        QCOMPARE(w->text("Text29"), kCustomers[1].sj);
        cancelPick();
        QCOMPARE(p->modalScript().opened, QStringList{"xzgsmc"});
        QCOMPARE(customersOf(*w).recordCount(), kCustomers.size());
        QCOMPARE(w->text("Text23"), kCustomers[1].lxr);
        QCOMPARE(w->text("Text25"), kCustomers[1].gsmc);
        QCOMPARE(w->text("Text29"), QString("010--62750000"));
        QCOMPARE(customersOf(*w).field("gsmc"), kCustomers[1].gsmc);
        QCOMPARE(focusName(*w), QString("Text21"));
        // The printed recipient is the one shown.
        QCOMPARE(printedAt(*w, printOnce(), "Text25"), kCustomers[1].gsmc);
    }

    // The pick under the tag "ems国际"; picking the same company twice gives the
    // same result as once.
    void pickUnderItsTag()
    {
        openEmsgj();
        for (int round = 0; round < 2; ++round) {
            QString seen;
            p->modalScript().actions.push_back(confirmCompany(kCustomers[2].gsmc, &seen));
            click(*w, "Command2");
            settle();
            QCOMPARE(seen, QString("ems国际"));
            QCOMPARE(customersOf(*w).recordCount(), 1);
            QCOMPARE(w->text("Text25"), kCustomers[2].gsmc);
            QCOMPARE(w->text("Text29"), QString("--33332222"));
        }
    }

    // The searches' prompts, focus and no-hit answers.
    void searches()
    {
        openEmsgj();
        click(*w, "Command6");
        QVERIFY(p->scripted().last());
        QCOMPARE(p->scripted().last()->message.text, QString("请输入公司名称的字母简码，如穆桥软件输入mqrj"));
        click(*w, "Command5");
        QCOMPARE(p->scripted().last()->message.text, QString("请输入公司名称"));
        // Blanks only: every customer, the first shown, focus on print.
        enter(*w, "Text21", "  ");
        click(*w, "Command5");
        QCOMPARE(customersOf(*w).recordCount(), kCustomers.size());
        QCOMPARE(w->text("Text23"), kCustomers[0].lxr);
        QCOMPARE(focusName(*w), QString("Command3"));
        // No hit answered No: the first customer with its own phone line, focus on exit.
        gridOf(*w)->clickRow(2);
        p->scripted().answers.push_back(MsgResult::No);
        enter(*w, "Text21", "无此公司");
        click(*w, "Command5");
        QCOMPARE(w->text("Text23"), kCustomers[0].lxr);
        QCOMPARE(w->text("Text29"), QString("021--55554444"));
        QCOMPARE(focusName(*w), QString("Command7"));
        // Answered Yes: the boxes stay, the search box empties.
        gridOf(*w)->clickRow(2);
        p->scripted().answers.push_back(MsgResult::Yes);
        enter(*w, "Text21", "无此公司");
        click(*w, "Command5");
        QCOMPARE(w->text("Text23"), kCustomers[2].lxr);
        QCOMPARE(w->text("Text21"), QString());
        QCOMPARE(customersOf(*w).recordCount(), kCustomers.size());
        // "刷新(&R)": the search box emptied, the recipient kept.
        enter(*w, "Text21", "北京");
        click(*w, "Command4");
        QCOMPARE(w->text("Text21"), QString());
        QCOMPARE(w->text("Text23"), kCustomers[2].lxr);
        QCOMPARE(focusName(*w), QString("Text21"));
    }

    // ---- the window ----

    void heightHint()
    {
        p->recorder().printableHeight = 7201;
        open("emsgj");
        QCOMPARE(w->findChild<QLabel *>("Label7")->text(), QString("13.52"));
        QCOMPARE(w->findChild<QLabel *>("Label20")->text(), QString("本面单高度为15.3厘米，您系统的面单高度为"));
        QCOMPARE(w->findChild<QLabel *>("Label29")->text(), QString("厘米"));
        p->recorder().printableHeight = 15840;
        cancelPick();
        QCOMPARE(w->findChild<QLabel *>("Label7")->text(), QString("29.74"));
    }

    // Its labels, the web address included, do nothing when clicked; there is no
    // item name, tick, switch or web entry.
    void labelsDoNothing()
    {
        open("emsgj");
        for (QLabel *label : w->findChildren<QLabel *>())
            if (label->isVisible())
                QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(p->recordedShell().addresses.isEmpty());
        QVERIFY(p->modalScript().opened.isEmpty());
        QVERIFY(w->findChildren<QCheckBox *>().isEmpty());
        QVERIFY(w->findChildren<QRadioButton *>().isEmpty());
        QVERIFY(!w->button("Command8") && !w->button("Command9"));
    }

    void mainWindowButton()
    {
        zbd main(*p, WindowRegistry::program());
        main.show();
        QString seen;
        p->modalScript().actions.push_back([&](QDialog *d) { seen = d->windowTitle(); });
        QPushButton *b = main.button("Command23");
        QVERIFY(b && b->isEnabled());
        QCOMPARE(b->text(), QString("EMS(国际)"));
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(p->modalScript().opened, QStringList{"emsgj"});
        QCOMPARE(seen, QString("国际邮政特快专递"));
    }
};

QTEST_MAIN(TestEmsgj)
#include "test_emsgj.moc"
