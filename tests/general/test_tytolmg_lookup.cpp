/*
 * Puts two waybill windows, tytolmgn and tytolmgj, through the same customer searches, grid clicks
 * and picker dialogs, and checks box texts, focus, messages and the number of listed customers. Qt
 * Test calls a _data function first and then its test once per row, with the window's name in the
 * form column. A test opens the window, queues the dialog actions and message answers it needs in
 * p, and only then clicks, because the dialog or question comes in response to the click.
 * Recipients are compared with kCustomers by index, so the order of the seeded rows matters.
 */
#include "general/generalfixture.h"
#include <QTabWidget>

using namespace mq;
using namespace mq::test;

// The customer lookup of the general-purpose waybills, as one table over both.
class TestTytolmgLookup : public WindowTest {
    Q_OBJECT

public:
    TestTytolmgLookup() : WindowTest(seedGeneralRecords) {}

    // The count tells whether a search is in force: 3 is the full seeded list, 1 a search with a
    // single hit.
    int listed() { return lookupOf(*w).customers().recordCount(); }
    // Returned by reference, so that a test can assign a whole new queue before its click and
    // leave no older answers in it.
    std::deque<MsgResult> &answers() { return p->scripted().answers; }

private slots:
    // What differs between the two windows.
    void differences_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("senderPhone");
        QTest::addColumn<QString>("senderPostCode");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("pickTag");
        QTest::addColumn<QString>("itemTag");
        QTest::addColumn<QString>("mobile");
        QTest::newRow("tytolmgn") << "tytolmgn" << kSender.lxr << "0571--88886666" << "310000" << "xzgsmc"
                                  << "通用信封打印国内" << "通用快递打印国内" << "Text31";
        QTest::newRow("tytolmgj") << "tytolmgj" << kEnglishSender.lxr << "0086571--88887777" << "311100"
                                  << "xzgsmcyw" << "通用信封打印国际" << "通用快递打印国际" << "Text104";
    }
    void differences()
    {
        // QFETCH finds a column by its name and checks its type, so both have to match the
        // addColumn calls of the _data function.
        QFETCH(QString, form);
        QFETCH(QString, sender);
        QFETCH(QString, senderPhone);
        QFETCH(QString, senderPostCode);
        QFETCH(QString, picker);
        QFETCH(QString, pickTag);
        QFETCH(QString, itemTag);
        QFETCH(QString, mobile);
        open(form);
        QCOMPARE(w->text("Text4"), sender);
        QCOMPARE(w->text("Text28"), senderPhone);
        QString digits;
        // The post code is spread over Text9 to Text14, one digit in each. Joined in that order
        // they give 310000 for the first row, and a box left empty shortens the string and fails.
        for (int k = 9; k <= 14; ++k)
            digits += w->text(QString("Text%1").arg(k));
        QCOMPARE(digits, senderPostCode);
        QCOMPARE(w->text(mobile), kCustomers[0].sj);

        QString seen;
        // The action fills seen while the dialog is open, so seen is compared only after settle().
        // The second dialog reuses the variable, and its different tag shows that the second
        // action ran as well.
        p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc, &seen));
        click(*w, "Command2");
        settle();
        QCOMPARE(seen, pickTag);
        p->modalScript().actions.push_back([&](QDialog *d) {
            seen = static_cast<FakePicker *>(d)->tag();
            // The item name goes straight into the calling window before the dialog is accepted,
            // and the test later expects it to survive the return to that window.
            callingWindow(d)->writeBox("Text26", "样品");
            d->accept();
        });
        click(*w, "Command4");
        settle();
        QCOMPARE(seen, itemTag);
        // Compares the whole list, so a third dialog or the two in the other order fails too.
        QCOMPARE(p->modalScript().opened, (QStringList{picker, "njxz"}));
        QCOMPARE(w->text("Text26"), QString("样品"));
        // The sender row holds through every fill.
        QCOMPARE(w->text("Text4"), sender);
    }

    void opening_data()
    {
        // The test fetches form, so bothForms() has to supply a column of that name.
        bothForms();
    }
    void opening()
    {
        QFETCH(QString, form);
        open(form);
        // The first customer is filled in without any search, while the search box, item name and
        // quantity start empty.
        QCOMPARE(w->text("Text23"), kCustomers[0].lxr);
        QCOMPARE(w->text("Text29"), QString("021--55554444"));
        QString digits;
        for (int k = 15; k <= 20; ++k)
            digits += w->text(QString("Text%1").arg(k));
        QCOMPARE(digits, kCustomerPostCodes[0]);
        QVERIFY(w->text("Text21").isEmpty());
        QVERIFY(w->text("Text26").isEmpty());
        QVERIFY(w->text("Text27").isEmpty());
        QCOMPARE(focusName(*w), QString("Text21"));
        QCOMPARE(w->findChild<QTabWidget *>("SSTab1")->currentIndex(), 0);
        QCOMPARE(listed(), 3);
        // The country boxes are compared for this window only; Text67 follows the recipient's
        // record.
        if (form == QLatin1String("tytolmgj")) {
            QCOMPARE(w->text("Text66"), QString("China"));
            QCOMPARE(w->text("Text67"), kCustomerCountries[0]);
        }
        // The box name is passed as the failure message, since the line number alone would not
        // tell which pass of the loop failed.
        for (const char *box : {"Text4", "Text3", "Text30", "Text9", "Text23", "Text25", "Text2", "Text20"})
            QVERIFY2(locked(*w, box), box);
        // The two phone lines can be edited although they are filled from records, which is why
        // rowClick() can type over Text28.
        for (const char *box : {"Text28", "Text29", "Text21", "Text26", "Text27"})
            QVERIFY2(editable(*w, box), box);
    }

    // Enter in the search box goes to "简码查找(&J)"; the item name to the quantity, then "打印(&P)".
    void enterChain_data()
    {
        bothForms();
    }
    void enterChain()
    {
        QFETCH(QString, form);
        open(form);
        const struct {
            const char *from, *to;
        } steps[] = {{"Text21", "Command6"}, {"Text26", "Text27"}, {"Text27", "Command3"}};
        for (const auto &s : steps) {
            // Focus is set anew for each step, so no step depends on where the previous one ended.
            w->box(s.from)->setFocus();
            QTest::keyClick(w->box(s.from), Qt::Key_Return);
            QCOMPARE(focusName(*w), QString(s.to));
        }
        // Enter in Text27 only moves the focus to the print button; it must not press it.
        QVERIFY(p->recorder().records.isEmpty());
    }

    void emptySearchBox_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        for (const char *f : {"tytolmgn", "tytolmgj"}) {
            // The two search buttons have different messages for an empty box, so each needs its
            // own row per window.
            QTest::addRow("%s 查找", f) << f << "Command5" << "请输入公司名称";
            QTest::addRow("%s 简码查找", f) << f << "Command6" << "请输入公司名称的字母简称，如穆桥软件输入mqrj";
        }
    }
    void emptySearchBox()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QString, message);
        open(form);
        // Nothing is typed first: the search box is empty after opening, and that is the case
        // under test.
        click(*w, button);
        QVERIFY(p->scripted().last());
        QCOMPARE(p->scripted().last()->message.text, message);
        QCOMPARE(p->scripted().last()->message.title, QString("信息提示"));
        QCOMPARE(focusName(*w), QString("Text21"));
        // The refused search leaves the recipient filled on opening in place.
        QCOMPARE(w->text("Text23"), kCustomers[0].lxr);
    }

    // A search fills the first hit, rebuilds the recipient line, focus on "打印(&P)".
    void searchFinds_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("customer");
        QTest::addColumn<QString>("line");
        for (const char *f : {"tytolmgn", "tytolmgj"}) {
            // The blanks around the name are deliberate: the search has to find customer 1 in
            // spite of them.
            QTest::addRow("%s name", f) << f << "Command5" << " 北京 " << 1 << "010--62750000";
            // Customer 2 shows the phone line without an area code: the two dashes stay, giving
            // --33332222.
            QTest::addRow("%s initials lower case", f) << f << "Command6" << "mqrj" << 2 << "--33332222";
        }
    }
    void searchFinds()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(int, customer);
        QFETCH(QString, line);
        open(form);
        enter(*w, "Text21", text);
        click(*w, button);
        QCOMPARE(w->text("Text23"), kCustomers[customer].lxr);
        QCOMPARE(w->text("Text29"), line);
        QCOMPARE(focusName(*w), QString("Command3"));
        QCOMPARE(listed(), 1);
        // The activation re-runs the search.
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, "Command4");
        settle();
        // Still one row and the same recipient after the picker closes. A window that went back to
        // the full list on activation would show 3 here.
        QCOMPARE(listed(), 1);
        QCOMPARE(w->text("Text23"), kCustomers[customer].lxr);
    }

    void searchFindsNobody_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<MsgResult>("answer");
        for (const char *f : {"tytolmgn", "tytolmgj"}) {
            QTest::addRow("%s yes", f) << f << MsgResult::Yes;
            QTest::addRow("%s no", f) << f << MsgResult::No;
        }
    }
    void searchFindsNobody()
    {
        QFETCH(QString, form);
        QFETCH(MsgResult, answer);
        open(form);
        // Moves the recipient to customer 2 first. Otherwise the first customer would be there
        // under both answers, and keeping the boxes could not be told from refilling them.
        gridOf(*w)->clickRow(2);
        enter(*w, "Text21", "无此公司");
        answers() = {answer};
        click(*w, "Command5");
        QCOMPARE(p->scripted().last()->message.text, QString("没有查询到客户，是否重新查询？"));
        QCOMPARE(p->scripted().last()->message.title, QString("客户查询"));
        // A search without a hit falls back to the full list, whichever answer is given.
        QCOMPARE(listed(), 3);
        // Yes empties the search box for another try and keeps customer 2 in the boxes. No refills
        // them from the first customer and moves the focus to Command7.
        if (answer == MsgResult::Yes) {
            QVERIFY(w->text("Text21").isEmpty());
            QCOMPARE(focusName(*w), QString("Text21"));
            QCOMPARE(w->text("Text23"), kCustomers[2].lxr);
        } else {
            QCOMPARE(w->text("Text23"), kCustomers[0].lxr);
            QCOMPARE(w->text("Text29"), QString("021--55554444"));
            QCOMPARE(focusName(*w), QString("Command7"));
        }
    }

    // "刷新(&R)" lists all, empties the search box and leaves the boxes.
    void refresh_data()
    {
        bothForms();
    }
    void refresh()
    {
        QFETCH(QString, form);
        open(form);
        enter(*w, "Text21", "北京");
        click(*w, "Command5");
        QCOMPARE(listed(), 1);
        click(*w, "Command1");
        QCOMPARE(listed(), 3);
        QVERIFY(w->text("Text21").isEmpty());
        QCOMPARE(focusName(*w), QString("Text21"));
        // The boxes keep customer 1, the search hit, although the list again starts with customer
        // 0.
        QCOMPARE(w->text("Text23"), kCustomers[1].lxr);
    }

    // A grid click refills the recipient (typed mobile replaced); the sender line stays.
    void rowClick_data()
    {
        bothForms();
    }
    void rowClick()
    {
        QFETCH(QString, form);
        open(form);
        // The mobile box has a different name in each window, Text31 or Text104, so it is taken
        // from the window's own table.
        const QString mobile = tableSpec(*w).recipient.mobile;
        enter(*w, mobile, "999");
        // Neither typed value occurs in the records, so the checks below can tell a refilled box
        // from an untouched one.
        enter(*w, "Text28", "typed");
        gridOf(*w)->clickRow(1);
        QCOMPARE(w->text("Text23"), kCustomers[1].lxr);
        QCOMPARE(w->text(mobile), kCustomers[1].sj);
        QCOMPARE(w->text("Text29"), QString("010--62750000"));
        QCOMPARE(w->text("Text28"), QString("typed"));
    }

    // Pick round trips: a confirmed pick, a pick only the second database knows,
    // a cancelled pick.
    void pickRoundTrips_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("action");
        for (const char *f : {"tytolmgn", "tytolmgj"})
            for (const char *a : {"confirm", "second database", "cancel"})
                QTest::addRow("%s %s", f, a) << f << a;
    }
    void pickRoundTrips()
    {
        QFETCH(QString, form);
        QFETCH(QString, action);
        open(form);
        // Starts from a search that hits customer 2, so the three outcomes differ: customer 1
        // after a confirmed pick, customer 2 with the full list, or customer 2 with the search
        // kept.
        enter(*w, "Text21", "穆桥");
        click(*w, "Command5");
        QCOMPARE(w->text("Text23"), kCustomers[2].lxr);

        if (action == "confirm")
            p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc));
        else if (action == "second database")
            p->modalScript().actions.push_back(confirmCompany("Globex Trading"));
        else
            p->modalScript().actions.push_back(cancelPicker());
        // Queued for all three actions, but only the second database case may use it; the other
        // two check that no message was shown.
        answers() = {MsgResult::Yes};
        click(*w, "Command2");
        settle();

        if (action == "confirm") {
            QCOMPARE(w->text("Text23"), kCustomers[1].lxr);
            QCOMPARE(w->text("Text29"), QString("010--62750000"));
            QCOMPARE(listed(), 1);
            QVERIFY(p->scripted().shown.isEmpty());
        } else if (action == "second database") {
            // The picked company is not in the window's own list, so the pick ends in the same
            // question as a failed search. Yes keeps customer 2 and lists all three rows.
            QCOMPARE(p->scripted().shown.size(), 1);
            QCOMPARE(p->scripted().last()->message.text, QString("没有查询到客户，是否重新查询？"));
            QCOMPARE(w->text("Text23"), kCustomers[2].lxr);
            QCOMPARE(w->text("Text25"), kCustomers[2].gsmc);
            QCOMPARE(listed(), 3);
        } else {
            QCOMPARE(w->text("Text23"), kCustomers[2].lxr);
            QCOMPARE(listed(), 1); // the search is still in force
            QVERIFY(w->text("Text7").isEmpty());
            QVERIFY(p->scripted().shown.isEmpty());
        }
        // Whatever the outcome of the pick, the focus ends in the search box.
        QCOMPARE(focusName(*w), QString("Text21"));
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its moc output has to be included after
// it; without that the test would not link.
QTEST_MAIN(TestTytolmgLookup)
#include "test_tytolmg_lookup.moc"
