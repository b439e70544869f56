/*
 * Plays the buttons of the "ems", "sekd" and "gznd" windows as a user would and checks box texts,
 * focus and the recorded print. The recurring question is what survives activation, which
 * "Command8" triggers: it fills the sender and a chosen customer again but leaves ticks, typed
 * goods data, the signature option and a hand-entered recipient alone. Dialogs are answered by
 * actions queued in modalScript() before the click, and settle() comes before the results are
 * read.
 */
#include "emsfixture.h"
#include "customers/tqwy.h"
#include <QCheckBox>

using namespace mq;
using namespace mq::test;

// The window-specific buttons of the EMS family: the Nengda ticks and hand entry,
// copying the mobile, the signature options, the EMS web entry and Enter.
class TestEmsWindows : public WindowTest {
    Q_OBJECT

public:
    TestEmsWindows() : WindowTest(seedEmsRecords, registerEmsWindows) {}

    // Reads the state of the check box itself. The "√" in the matching text box is separate and is
    // checked on its own, since the two must change together.
    bool ticked(const QString &check) { return w->toggle(check)->isChecked(); }

private slots:
    // At most one of "现付", "月结", "到付"; each moves the focus its own way.
    void gzndTicks()
    {
        open("gznd");
        // The three marks are joined so that one comparison shows them all empty at the start.
        QCOMPARE(w->text("Text33") + w->text("Text34") + w->text("Text35"), QString());
        press("Check1");
        QCOMPARE(w->text("Text33"), QString("√"));
        QCOMPARE(focusName(*w), QString("Command3"));
        press("Check2");
        QVERIFY(!ticked("Check1") && ticked("Check2"));
        // A mark that has been taken away is one blank, not an empty text as in a fresh window, so
        // code that tests for a tick must compare with "√" and not with emptiness.
        QCOMPARE(w->text("Text33"), QString(" "));
        QCOMPARE(w->text("Text34"), QString("√"));
        press("Check3");
        QVERIFY(!ticked("Check2") && ticked("Check3"));
        QCOMPARE(w->text("Text34"), QString(" "));
        QCOMPARE(w->text("Text35"), QString("√"));
        // Only here does the focus go to the item name; "Check1" sent it to the button "Command3".
        QCOMPARE(focusName(*w), QString("Text26"));
        press("Check3"); // cleared: its own mark blank, nothing else
        QVERIFY(!ticked("Check1") && !ticked("Check2") && !ticked("Check3"));
        QCOMPARE(w->text("Text35"), QString(" "));
        // values() returns a list of its own, which the loop keeps alive after the temporary hash
        // is gone.
        for (const PrintRecord &r : [&] { return printByBox(); }().values())
            QVERIFY(r.text != "√");
    }

    // Ticks, insured amount, item name and quantity survive activation.
    void gzndActivationKeepsTheTypedRest()
    {
        open("gznd");
        press("Check2");
        enter(*w, "Text41", "1,000.50");
        enter(*w, "Text27", "3");
        // The item name arrives through the picker and the rest was typed before it, so both
        // sources are checked after the same activation.
        p->modalScript().actions.push_back(confirmItemName("书", "Text26"));
        click(*w, "Command8");
        settle();
        QCOMPARE(w->text("Text26"), QString("书"));
        QCOMPARE(w->text("Text41"), QString("1,000.50"));
        QCOMPARE(w->text("Text27"), QString("3"));
        QCOMPARE(w->text("Text34"), QString("√"));
        QCOMPARE(printByBox()["Text41"].text, QString("1,000.50")); // printed as typed
    }

    // "临时录入" empties the recipient (its mobile too), shows line 2, and the typed
    // recipient survives activation until a customer is chosen again.
    void gzndHandEntry()
    {
        open("gznd");
        gridOf(*w)->clickRow(1);
        // Makes sure the customer has filled the mobile; otherwise finding it empty after
        // "Command10" would prove nothing.
        QVERIFY(!w->text("Text24").isEmpty());
        click(*w, "Command10");
        for (const char *b : {"Text23", "Text29", "Text25", "Text2", "Text44", "Text24"})
            QVERIFY2(w->text(b).isEmpty(), b);
        QVERIFY(w->box("Text44")->isVisible());
        enter(*w, "Text23", "路人甲");
        enter(*w, "Text25", "散客");
        enter(*w, "Text2", "某路 1 号");
        enter(*w, "Text44", "二楼");
        enter(*w, "Text29", "0571-1234");
        p->modalScript().actions.push_back(confirmItemName("书", "Text26"));
        click(*w, "Command8");
        settle();
        QCOMPARE(w->text("Text23"), QString("路人甲"));
        QCOMPARE(w->text("Text25"), QString("散客"));
        QCOMPARE(w->text("Text2"), QString("某路 1 号"));
        QCOMPARE(w->text("Text44"), QString("二楼"));
        QCOMPARE(w->text("Text29"), QString("0571-1234"));
        QCOMPARE(w->text("Text4"), kSender.lxr); // the sender is filled again
        // "Command1" copies the mobile in hand over the phone. A hand entry has none, so the typed
        // number is replaced by an empty text instead of the mobile of the row clicked earlier.
        click(*w, "Command1"); // no other customer's mobile
        QCOMPARE(w->text("Text29"), QString());
        const QHash<QString, PrintRecord> at = printByBox();
        QCOMPARE(at["Text23"].text, QString("路人甲"));
        QCOMPARE(at["Text44"].text, QString("二楼"));
        // A click on a row ends the hand entry. The activation that follows must keep the customer
        // and not bring the typed name back.
        gridOf(*w)->clickRow(0);
        QCOMPARE(w->text("Text23"), kCustomers[0].lxr);
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, "Command8");
        settle();
        QCOMPARE(w->text("Text23"), kCustomers[0].lxr);
    }

    // The next search, pick or "No" answer ends a hand entry as a row does.
    void gzndHandEntryEndsWithASearch()
    {
        open("gznd");
        click(*w, "Command10");
        enter(*w, "Text23", "路人甲");
        // The search for "北京" hits the second customer, who replaces the typed name at once and is
        // still there after the next activation.
        enter(*w, "Text21", "北京");
        click(*w, "Command5");
        QCOMPARE(w->text("Text23"), kCustomers[1].lxr);
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, "Command8");
        settle();
        QCOMPARE(w->text("Text23"), kCustomers[1].lxr);
    }

    void copyMobile_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("sekd") << "sekd";
        QTest::newRow("gznd") << "gznd";
    }
    void copyMobile()
    {
        QFETCH(QString, form);
        open(form);
        gridOf(*w)->clickRow(1);
        click(*w, "Command1");
        QCOMPARE(w->text("Text29"), kCustomers[1].sj);
        QCOMPARE(printByBox()["Text29"].text, kCustomers[1].sj);
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, "Command8");
        settle();
        // Unlike a hand entry, the copied mobile does not last: activation fills the customer
        // again, and the phone box returns to area code, "-" and number.
        QCOMPARE(w->text("Text29"), kCustomers[1].dhqh + "-" + kCustomers[1].dh);
    }

    // The signature option holds across activations.
    void signatureOptionHoldsAfterAPicker_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : {"ems", "sekd", "gznd"})
            QTest::newRow(form) << form;
    }
    void signatureOptionHoldsAfterAPicker()
    {
        QFETCH(QString, form);
        open(form);
        QCOMPARE(w->text("Text32"), kSender.lxr);
        press("Option4");
        QCOMPARE(w->text("Text32"), QString());
        // The picker brings in a new customer and refills the boxes, which is when a signature
        // switched off could come back.
        p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc));
        click(*w, "Command2");
        settle();
        QCOMPARE(w->text("Text23"), kCustomers[1].lxr);
        QCOMPARE(w->text("Text32"), QString());
        // An empty signature box leaves no print record at all, not a record with empty text.
        QVERIFY(!printByBox().contains("Text32"));
        press("Option3");
        QCOMPARE(w->text("Text32"), kSender.lxr);
    }

    // The web entry writes the recipient into ems: phone and mobile joined by "/",
    // the address split, the post-code digits emptied; activation keeps the phone.
    void emsWebEntry_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("joined");
        QTest::newRow("both") << "0571-1234" << "13900001111" << "0571-1234/13900001111";
        // The "/" is written even when both parts are empty.
        QTest::newRow("neither") << "" << "" << "/";
    }
    void emsWebEntry()
    {
        QFETCH(QString, phone);
        QFETCH(QString, mobile);
        QFETCH(QString, joined);
        open("ems");
        // The address has 20 characters. The first line takes 19, up to "A", and the last one,
        // "座", goes to the second line, which must then be visible.
        const QString address = QStringLiteral("浙江省杭州市西湖区文三路一号东方大厦A座");
        // The action runs only after "Command6" is clicked. It captures by reference, so the
        // address and the fetched values have to live until settle() returns, as they do in this
        // method.
        p->modalScript().actions.push_back([&](QDialog *d) {
            auto *entry = new tqwy(*p, w.get());
            entry->setText("Label5", "ems");
            entry->setText("Text9", address);
            entry->setText("Text2", "网友");
            entry->setText("Text4", "网店");
            entry->setText("Text3", phone);
            entry->setText("Text6", mobile);
            entry->setText("Text7", "衣服");
            entry->setText("Text8", "5");
            QVERIFY(entry->confirmWebEntry());
            delete entry;
            d->accept();
        });
        click(*w, "Command6");
        settle();
        QCOMPARE(w->text("Text23"), QString("网友"));
        QCOMPARE(w->text("Text25"), QString("网店"));
        QCOMPARE(w->text("Text2"), address.left(19));
        QCOMPARE(w->text("Text44"), address.mid(19));
        QVERIFY(w->box("Text44")->isVisible());
        QCOMPARE(w->text("Text29"), joined);
        QCOMPARE(w->text("Text26"), QString("衣服"));
        // The six boxes "Text15" to "Text20" hold the post-code digits; they are emptied so that
        // the digits of the customer shown before do not stay with the new address.
        for (int i = 15; i <= 20; ++i)
            QCOMPARE(w->text(QStringLiteral("Text%1").arg(i)), QString());
        QCOMPARE(printByBox()["Text29"].text, joined);
    }

    // The same box name can play different parts: "Text27" is an offset editor in ems but the
    // quantity in gznd. So Enter on the item name goes straight to "Command3" in ems and sekd, and
    // by way of the quantity in gznd.
    void enterChains_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("ems search") << "ems" << "Text21" << "Command9";
        QTest::newRow("ems item") << "ems" << "Text26" << "Command3";
        QTest::newRow("ems first editor box") << "ems" << "Text27" << "Command3";
        QTest::newRow("sekd item") << "sekd" << "Text26" << "Command3";
        QTest::newRow("gznd item") << "gznd" << "Text26" << "Text27";
        QTest::newRow("gznd quantity") << "gznd" << "Text27" << "Command3";
        QTest::newRow("gznd insured amount") << "gznd" << "Text41" << "Text26";
    }
    void enterChains()
    {
        QFETCH(QString, form);
        QFETCH(QString, from);
        QFETCH(QString, to);
        open(form);
        w->box(from)->setFocus();
        QTest::keyClick(w->box(from), Qt::Key_Return);
        QCOMPARE(focusName(*w), to);
    }
};

QTEST_MAIN(TestEmsWindows)
#include "test_ems_windows.moc"
