/*
 * Drives the carrier windows through their controls and checks what the boxes, marks and focus
 * show afterwards. The sender block (Option1 on, Option2 off) and the signature (Option3 on,
 * Option4 off) are two separate states, though the four buttons share a single mark. A trip to the
 * item picker and back activates the window again, which derives the date and sender boxes anew
 * under the switches in force. The later cases cover Enter, closing, the site label and opening
 * from the main window. All of them start from a fixed clock and customer list.
 */
#include "waybillfixture.h"
#include "app/appwindows.h"
#include "app/zbd.h"
#include "waybill/core/waybillwindows.h"
#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace mq;
using namespace mq::test;

// What a carrier window shows after opening and after each activation, its
// switches, the small handlers around them and the Enter keys.
class TestSwitches : public WindowTest {
    Q_OBJECT

    QStringList marked()
    {
        // Collects in the fixed order Option1 to Option4, so a result can be compared with a
        // literal list. An empty list means that no button is marked.
        QStringList out;
        for (const char *o : {"Option1", "Option2", "Option3", "Option4"})
            if (w->toggle(o)->isChecked())
                out << o;
        return out;
    }


private slots:
    // Qt Test calls this before each test function and each data row. It hides the base class's
    // init, which therefore has to be called by hand, and first, as the clock is reached through
    // p.
    void init()
    {
        WindowTest::init();
        p->fixedClock().time = QDateTime(QDate(2026, 3, 7), QTime(9, 5));
    }

    void openingState_data()
    {
        formColumn(true);
    }
    // Both switches start in force, with the sender and signature filled in and Text49 at 1, yet
    // none of the four buttons is marked. The mark only appears with the first click.
    void openingState()
    {
        QFETCH(QString, form);
        open(form);
        QCOMPARE(w->text("Text4"), kSender.lxr);
        QCOMPARE(w->text("Text3"), kSender.gsmc);
        QCOMPARE(w->text("Text30"), kSender.dzh);
        QCOMPARE(w->text("Text9"), QString("0571-88886666"));
        QCOMPARE(w->text("Text50"), QString("浙江杭州"));
        QCOMPARE(w->text("Text17"), kSender.lxr);
        if (waybillSpec(*w).showsMobiles)
            QCOMPARE(w->text("Text53"), kSender.sj);
        QCOMPARE(w->text("Text23"), kCustomers[0].lxr);
        QCOMPARE(w->text("Text25"), kCustomers[0].gsmc);
        QCOMPARE(w->text("Text2"), kCustomers[0].dzh);
        QCOMPARE(w->text("Text24"), kCustomers[0].sj);
        for (const char *empty : {"Text32", "Text10", "Text15", "Text26", "Text7", "Text52"})
            if (w->control(empty))
                QVERIFY2(w->text(empty).isEmpty(), empty);
        QCOMPARE(w->text("Text49"), QString("1"));
        QCOMPARE(w->text("Text16"), QString("2026"));
        QCOMPARE(w->text("Text46"), QString("3"));
        QCOMPARE(w->text("Text47"), QString("7"));
        QCOMPARE(w->text("Text48"), QString("9"));
        QCOMPARE(focusName(*w), QString("Text26"));
        QVERIFY(marked().isEmpty());
        // Text24 holds the customer's mobile in each window, as checked above; a carrier without
        // mobiles merely hides the box.
        QCOMPARE(w->box("Text24")->isVisibleTo(w.get()), waybillSpec(*w).showsMobiles);
        for (const char *readOnly : {"Text4", "Text3", "Text30"})
            QVERIFY(w->box(readOnly)->isReadOnly());
    }

    // Follows both states through a chain of clicks. Option2 turns the block off; Option3 then
    // takes the mark, but Text49 stays 0 and Text4 empty. Option1 later brings the block back
    // without reviving the signature that Option4 cleared. Reading the state from the marked
    // button would therefore go wrong; Text49 shows the block and Text17 the signature.
    void marksMoveAndStatesStay()
    {
        open("stkd");
        click(*w, "Option2");
        QCOMPARE(marked(), QStringList{"Option2"});
        QCOMPARE(w->text("Text49"), QString("0"));
        click(*w, "Option3");
        QCOMPARE(marked(), QStringList{"Option3"});
        QCOMPARE(w->text("Text49"), QString("0"));
        QCOMPARE(w->text("Text4"), QString());
        QCOMPARE(w->text("Text17"), kSender.lxr);
        click(*w, "Option4");
        QCOMPARE(marked(), QStringList{"Option4"});
        QCOMPARE(w->text("Text17"), QString());
        QCOMPARE(w->text("Text49"), QString("0"));
        click(*w, "Option1");
        QCOMPARE(marked(), QStringList{"Option1"});
        QCOMPARE(w->text("Text49"), QString("1"));
        QCOMPARE(w->text("Text4"), kSender.lxr);
        QCOMPARE(w->text("Text17"), QString()); // the signature switch stays off
        click(*w, "Option3");
        QCOMPARE(marked(), QStringList{"Option3"});
        QCOMPARE(w->text("Text17"), kSender.lxr);
        QCOMPARE(w->text("Text4"), kSender.lxr);
    }

    // mobileSwitched tells whether Option2 also clears the sender's mobile in Text53. It does so
    // for STO, while ZTO leaves the number standing.
    void senderBlockSwitch_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("mobileSwitched");
        QTest::newRow("stkd") << "stkd" << true;
        QTest::newRow("ytsd") << "ytsd" << false;
        QTest::newRow("ztsd") << "ztsd" << false;
    }
    void senderBlockSwitch()
    {
        QFETCH(QString, form);
        QFETCH(bool, mobileSwitched);
        open(form);
        click(*w, "Option2");
        QCOMPARE(w->text("Text49"), QString("0"));
        for (const char *box : {"Text4", "Text3", "Text30", "Text9", "Text50"})
            QVERIFY2(w->text(box).isEmpty(), box);
        // Text53 is looked at only where the carrier shows mobiles, so the flag has no effect for
        // one that does not.
        if (waybillSpec(*w).showsMobiles)
            QCOMPARE(w->text("Text53"), mobileSwitched ? QString() : kSender.sj);

        click(*w, "Option1");
        QCOMPARE(w->text("Text49"), QString("1"));
        QCOMPARE(w->text("Text4"), kSender.lxr);
        QCOMPARE(w->text("Text3"), kSender.gsmc);
        QCOMPARE(w->text("Text30"), kSender.dzh);
        QCOMPARE(w->text("Text50"), QString("浙江杭州"));
        // Switching on joins area code and number with two hyphens, unlike the single one after
        // opening. The double hyphen is expected here and lasts until the next activation.
        QCOMPARE(w->text("Text9"), QString("0571--88886666"));
        if (waybillSpec(*w).showsMobiles)
            QCOMPARE(w->text("Text53"), kSender.sj);

        // The next activation writes the phone with one hyphen again.
        roundTripItemPicker();
        QCOMPARE(w->text("Text9"), QString("0571-88886666"));
    }

    void activationKeepsTheSwitchesInForce_data()
    {
        formColumn(true);
    }
    // Turns both switches off and activates the window: the sender boxes and signature must stay
    // empty instead of being filled again from the sender's data.
    void activationKeepsTheSwitchesInForce()
    {
        QFETCH(QString, form);
        open(form);
        click(*w, "Option2");
        click(*w, "Option4");
        // Moving the clock while the window is open shows that activation reads the time again:
        // 11, 21 and 17 replace the 3, 7 and 9 from opening.
        p->fixedClock().time = QDateTime(QDate(2026, 11, 21), QTime(17, 40));
        roundTripItemPicker();
        // The name brought back from the picker proves that the round trip really took place.
        QCOMPARE(w->text("Text15"), QString("文件"));
        for (const char *box : {"Text4", "Text3", "Text30", "Text9", "Text50", "Text17"})
            QVERIFY2(w->text(box).isEmpty(), box);
        QCOMPARE(w->text("Text49"), QString("0"));
        QCOMPARE(w->text("Text46"), QString("11"));
        QCOMPARE(w->text("Text47"), QString("21"));
        QCOMPARE(w->text("Text48"), QString("17"));
        QCOMPARE(focusName(*w), QString("Text26"));

        // Switched on again, the block and the signature come back and stay.
        click(*w, "Option1");
        click(*w, "Option3");
        roundTripItemPicker();
        QCOMPARE(w->text("Text4"), kSender.lxr);
        QCOMPARE(w->text("Text9"), QString("0571-88886666"));
        QCOMPARE(w->text("Text50"), QString("浙江杭州"));
        QCOMPARE(w->text("Text17"), kSender.lxr);
    }

    // Activation puts the grid back on row 0 but leaves the recipient boxes alone. Grid position
    // and recipient can thus differ: here position 0 stands beside the company of row 2.
    void activationResetsTheGridToItsFirstRow()
    {
        open("stkd");
        gridOf(*w)->clickRow(2);
        QCOMPARE(customersOf(*w).position(), 2);
        roundTripItemPicker();
        QCOMPARE(customersOf(*w).position(), 0);
        QCOMPARE(w->text("Text25"), kCustomers[2].gsmc);
    }

    // A picker's activation re-derives the sender lines, but never over a box the
    // user typed into.
    void typedSenderBoxesAfterActivation()
    {
        open("stkd");
        type(*w, "Text9", "123");
        type(*w, "Text53", "456");
        roundTripItemPicker();
        QCOMPARE(w->text("Text9"), QString("123"));
        QCOMPARE(w->text("Text53"), QString("456"));
    }

    void smsTick_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("stkd") << "stkd";
        QTest::newRow("ztsd") << "ztsd";
    }
    // The box goes through three values: empty at first, the tick after one click, a single space
    // after the next. It does not become empty again by unticking.
    void smsTick()
    {
        QFETCH(QString, form);
        open(form);
        QCOMPARE(w->text("Text52"), QString());
        click(*w, "Check8");
        QCOMPARE(w->text("Text52"), QString("√"));
        click(*w, "Check8");
        QCOMPARE(w->text("Text52"), QString(" "));
        QVERIFY(!static_cast<QCheckBox *>(w->toggle("Check8"))->isChecked());
    }

    // The YTO window has no SMS tick, and its Command6 writes the customer's mobile over the phone
    // in Text10.
    void ytoHasNoMobilesAndCopiesTheMobile()
    {
        open("ytsd");
        QVERIFY(!w->control("Check8"));
        QCOMPARE(w->button("Command6")->text(), QString("电话处填手机(&T)"));
        gridOf(*w)->clickRow(1);
        QCOMPARE(w->text("Text10"), QString("010-62750000"));
        click(*w, "Command6");
        QCOMPARE(w->text("Text10"), kCustomers[1].sj);
        // With no mobile to copy, the press leaves Text10 empty and does not keep a phone number
        // there.
        gridOf(*w)->clickRow(2); // no mobile
        click(*w, "Command6");
        QCOMPARE(w->text("Text10"), QString());
    }

    // Each row gives the box where Enter is pressed and the button that should receive the focus.
    // The last column marks boxes that lie on the settings tab and need preparation. Neighbours
    // can lead to different buttons: Text40 goes to Command3, Text41 to Command2.
    void enterMovesTheFocus_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("settingsTab");
        for (const char *form : {"stkd", "ytsd", "ztsd"}) {
            QTest::addRow("%s search box", form) << form << "Text26" << "Command10" << false;
            QTest::addRow("%s item name", form) << form << "Text15" << "Command3" << false;
            QTest::addRow("%s sender contact offset", form) << form << "Text40" << "Command3" << true;
            QTest::addRow("%s recipient company offset", form) << form << "Text41" << "Command2" << true;
        }
    }
    void enterMovesTheFocus()
    {
        QFETCH(QString, form);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, settingsTab);
        open(form);
        // With a search text in place, a search started by mistake would show up in the record
        // count or the recipient checked at the end.
        enter(*w, "Text26", "北京");
        if (settingsTab) {
            // The offset boxes sit on the second tab and are opened for typing by Command12, so
            // both steps come before the focus is set.
            w->findChild<QTabWidget *>("SSTab1")->setCurrentIndex(1);
            click(*w, "Command12");
        }
        w->box(from)->setFocus();
        QTest::keyClick(w->box(from), Qt::Key_Return);
        QCOMPARE(focusName(*w), to);
        QVERIFY(w->control(to)->isVisible()); // its tab is in front
        // Key_Return is the main key and Key_Enter the one on the keypad; Shift must make no
        // difference either.
        QTest::keyClick(w->box(from), Qt::Key_Enter, Qt::ShiftModifier);
        QCOMPARE(focusName(*w), to);
        // Nothing was pressed: no search, no print, no picker.
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(p->recorder().records.isEmpty());
        QVERIFY(p->modalScript().opened.isEmpty());
        QCOMPARE(customersOf(*w).recordCount(), 3);
        QCOMPARE(w->text("Text25"), kCustomers[0].gsmc);
    }

    // The counterpart of enterMovesTheFocus: Return in Text15 only moves on to Command3 and prints
    // nothing, and a second Return, now on the button, prints.
    void enterOnTheFocusedButtonPressesIt()
    {
        open("stkd");
        enter(*w, "Text26", "北京");
        click(*w, "Command5");
        QCOMPARE(focusName(*w), QString("Text15"));
        QTest::keyClick(w->box("Text15"), Qt::Key_Return);
        QCOMPARE(focusName(*w), QString("Command3"));
        QVERIFY(p->recorder().records.isEmpty());
        QTest::keyClick(w->button("Command3"), Qt::Key_Return);
        // The company of customer 1 on the page shows that Command5 took the recipient found by
        // the search text, not the one shown at opening.
        QVERIFY(p->recorder().findText(kCustomers[1].gsmc));
    }

    // Command7 drops a typed but unsaved offset: no layout file appears, and a new window shows 0
    // again.
    void exitClosesWithoutWriting()
    {
        open("ztsd");
        click(*w, "Command12");
        type(*w, "Text40", "5");
        click(*w, "Command7");
        QVERIFY(!w->isVisible());
        QVERIFY(!QFileInfo::exists(layoutPath(*p, "ztsd")));
        // The closed window is destroyed before the next one is opened, so the 0 below comes from
        // a fresh window.
        w.reset();
        open("ztsd");
        QCOMPARE(w->text("Text40"), QString("0"));
    }

    void carrierSiteLabel_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("address");
        QTest::newRow("stkd") << "stkd" << "https://www.sto.cn/";
        QTest::newRow("ytsd") << "ytsd" << "https://www.yto.net.cn/";
        QTest::newRow("ztsd") << "ztsd" << "https://www.zto.com/";
    }
    void carrierSiteLabel()
    {
        QFETCH(QString, form);
        QFETCH(QString, address);
        open(form);
        // The label shows the address without its scheme, cut off by length, while a click passes
        // the full address to the shell.
        QCOMPARE(w->text("Label12"), address.mid(QString("https://").size()));
        QTest::mouseClick(w->control("Label12"), Qt::LeftButton);
        QCOMPARE(p->recordedShell().addresses, QStringList{address});
    }

    void mainWindowOpensTheCarrierWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("STO") << "Command44" << "stkd" << "申通快递";
        QTest::newRow("YTO") << "Command22" << "ytsd" << "圆通速递";
        QTest::newRow("ZTO") << "Command18" << "ztsd" << "中通速递";
    }
    void mainWindowOpensTheCarrierWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        // The main window opens others through this registry, so the carrier windows have to be
        // registered before a button is pressed.
        WindowRegistry registry;
        registerAppWindows(registry);
        registerWaybillCoreWindows(registry);
        zbd main(*p, registry);
        main.show();
        QPushButton *b = main.button(button);
        QVERIFY(b);
        QVERIFY(b->isEnabled());
        QString title, recipient;
        // The action is queued before the click because the carrier window is modal and can only
        // be read while it is up. It copies the title and recipient into locals that outlive the
        // dialog, and they are compared after the click returns.
        p->modalScript().actions.push_back([&](QDialog *d) {
            title = d->windowTitle();
            // The cast is unchecked and relies on the opened dialog being a FormWindow.
            recipient = static_cast<FormWindow *>(d)->text("Text25");
        });
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(p->modalScript().opened, QStringList{form});
        QCOMPARE(title, caption);
        QCOMPARE(recipient, kCustomers[0].gsmc);
    }
};

QTEST_MAIN(TestSwitches)
#include "test_switches.moc"
