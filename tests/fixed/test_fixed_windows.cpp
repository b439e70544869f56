#include "fixedfixture.h"
#include "app/appsettings.h"
#include "app/zbd.h"
#include <QLocale>

using namespace mq;
using namespace mq::test;

namespace {

// The sender block of both windows (Huitong also switches the mobile).
const char *const kSenderBlock[] = {"Text4", "Text3", "Text30", "Text9"};

QString originBox(const QString &form)
{
    return form == QLatin1String("htky") ? QStringLiteral("Text49") : QStringLiteral("Text51");
}

} // namespace

// The Huitong and Xinfeihong windows: opening, the lookup's focus, the sender and
// signature switches on every path, the address split, the buttons that open them.
class TestFixedWindows : public WindowTest {
    Q_OBJECT

public:
    TestFixedWindows() : WindowTest(seedWaybillRecords, registerFixedWindows) {}

    static void forms()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("htky") << "htky";
        QTest::newRow("xfhsd") << "xfhsd";
    }

    void expectSenderBlockEmpty(const QString &form, const QString &where)
    {
        for (const char *box : kSenderBlock)
            QVERIFY2(w->text(box).isEmpty(), qPrintable(where + ": " + box + " " + w->text(box)));
        QVERIFY2(w->text(originBox(form)).isEmpty(), qPrintable(where + ": origin"));
        if (form == QLatin1String("htky"))
            QVERIFY2(w->text("Text50").isEmpty(), qPrintable(where + ": mobile"));
    }

private slots:
    void opening_data() { forms(); }
    void opening()
    {
        QFETCH(QString, form);
        open(form);
        QCOMPARE(w->windowTitle(), form == QLatin1String("htky") ? QString("汇通快运") : QString("鑫飞鸿速递"));
        QCOMPARE(w->text("Text4"), kSender.lxr);
        QCOMPARE(w->text("Text9"), QString("0571--88886666"));
        QCOMPARE(w->text(originBox(form)), QString("浙江杭州"));
        QCOMPARE(w->text("Text23"), kCustomers[0].lxr);
        QCOMPARE(w->text("Text32"), QString("上海黄浦"));
        QCOMPARE(w->text("Text10"), QString("021--55554444"));
        QCOMPARE(w->text("Text17"), kSender.lxr);
        // Today in the short Chinese form; in Xinfeihong the printed date is Text48.
        const QString today = QStringLiteral("2015/12/6");
        QCOMPARE(w->text(form == QLatin1String("htky") ? "Text16" : "Text48"), today);
        QCOMPARE(focusName(*w), QString("Text26"));
        QVERIFY(locked(*w, "Text4"));
        QVERIFY(locked(*w, "Text25"));
        QVERIFY(editable(*w, "Text10"));
        // No switch option chosen at opening.
        for (const char *o : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY2(!isChecked(*w, o), o);
        QVERIFY(w->text("Label12").startsWith("www."));
    }

    // A search with hits puts the focus where the window wants it; Enter in the
    // search box moves to the initials search.
    void searchFocus_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("initials");
        QTest::newRow("htky") << "htky" << "Text15" << "Command6";
        QTest::newRow("xfhsd") << "xfhsd" << "Command3" << "Command9";
    }
    void searchFocus()
    {
        QFETCH(QString, form);
        QFETCH(QString, found);
        QFETCH(QString, initials);
        open(form);
        enter(*w, "Text26", "北京");
        click(*w, "Command5");
        QCOMPARE(w->text("Text25"), kCustomers[1].gsmc);
        QCOMPARE(focusName(*w), found);
        w->box("Text26")->setFocus();
        QTest::keyClick(w->box("Text26"), Qt::Key_Return);
        QCOMPARE(focusName(*w), initials);
        // The item chain.
        w->box("Text15")->setFocus();
        QTest::keyClick(w->box("Text15"), Qt::Key_Return);
        QCOMPARE(focusName(*w), QString("Text40"));
        QTest::keyClick(w->box("Text40"), Qt::Key_Return);
        QCOMPARE(focusName(*w), QString("Command3"));
    }

    // With the sender block switched off no path to a recipient brings it back,
    // nor does the activation after a picker.
    void senderSwitchHoldsOnEveryPath_data() { forms(); }
    void senderSwitchHoldsOnEveryPath()
    {
        QFETCH(QString, form);
        open(form);
        press("Option2");
        expectSenderBlockEmpty(form, "switched off");
        QCOMPARE(w->text(form == QLatin1String("htky") ? "Text48" : "Text50"), QString("0"));

        gridOf(*w)->clickRow(1);
        QCOMPARE(w->text("Text25"), kCustomers[1].gsmc);
        expectSenderBlockEmpty(form, "row");
        enter(*w, "Text26", "穆桥");
        click(*w, "Command5");
        expectSenderBlockEmpty(form, "search");
        click(*w, "Command1");
        expectSenderBlockEmpty(form, "refresh");
        p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc));
        click(*w, "Command4");
        settle();
        QCOMPARE(w->text("Text25"), kCustomers[1].gsmc);
        expectSenderBlockEmpty(form, "pick");
        roundTripItemPicker();
        expectSenderBlockEmpty(form, "item picker");

        press("Option1");
        QCOMPARE(w->text("Text4"), kSender.lxr);
        QCOMPARE(w->text("Text9"), QString("0571--88886666"));
        QCOMPARE(w->text(originBox(form)), QString("浙江杭州"));
        if (form == QLatin1String("htky"))
            QCOMPARE(w->text("Text50"), kSender.sj);
    }

    // The signature (in Xinfeihong with the date) stays off across activations.
    void signatureSwitchHolds_data() { forms(); }
    void signatureSwitchHolds()
    {
        QFETCH(QString, form);
        const bool withDate = form == QLatin1String("xfhsd");
        open(form);
        press("Option4");
        QCOMPARE(w->text("Text17"), QString());
        if (withDate)
            QCOMPARE(w->text("Text48"), QString());
        roundTripItemPicker();
        QCOMPARE(w->text("Text17"), QString());
        if (withDate)
            QCOMPARE(w->text("Text48"), QString());
        // Choosing "打印签名" leaves the sender switch's dot alone only in its own
        // group: the window's options are one group.
        press("Option1");
        press("Option3");
        QVERIFY(!isChecked(*w, "Option1"));
        QCOMPARE(w->text("Text17"), kSender.lxr);
        QCOMPARE(w->text("Text4"), kSender.lxr);
        if (withDate)
            QCOMPARE(w->text("Text48"), QString("2015/12/6"));
    }

    // An address of 19 characters stays on one line; one of 20 puts its last
    // character alone on the shown second line; the next customer hides it again.
    void addressSplit_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("line2");
        QTest::newRow("htky") << "htky" << "Text51";
        QTest::newRow("xfhsd") << "xfhsd" << "Text52";
    }
    void addressSplit()
    {
        QFETCH(QString, form);
        QFETCH(QString, line2);
        QList<CustomerRow> rows = kCustomers;
        rows[1].dzh = QString(19, QChar(0x8DEF)); // 19 × 路
        rows[2].dzh = QString(19, QChar(0x8DEF)) + QStringLiteral("号");
        QVERIFY(seedCustomers(p->programFolder(), rows));
        open(form);
        gridOf(*w)->clickRow(1);
        QCOMPARE(w->text("Text2"), rows[1].dzh);
        QCOMPARE(w->text(line2), QString());
        QVERIFY(!w->box(line2)->isVisible());
        gridOf(*w)->clickRow(2);
        QCOMPARE(w->text("Text2"), rows[1].dzh);
        QCOMPARE(w->text(line2), QString("号"));
        QVERIFY(w->box(line2)->isVisible());
        click(*w, "Command1"); // the first customer, short address
        QCOMPARE(w->text("Text2"), rows[0].dzh);
        QCOMPARE(w->text(line2), QString());
        QVERIFY(!w->box(line2)->isVisible());
    }

    // "电话处填手机(&T)" copies the mobile as it is; the next activation joins the
    // phone again.
    void copyMobileToPhone()
    {
        open("xfhsd");
        click(*w, "Command6");
        QCOMPARE(w->text("Text10"), kCustomers[0].sj);
        roundTripItemPicker();
        QCOMPARE(w->text("Text10"), QString("021--55554444"));
    }

    // The pickers get the window's tag.
    void pickersGetTheTag_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("tag");
        QTest::newRow("htky") << "htky" << "汇通快运";
        QTest::newRow("xfhsd") << "xfhsd" << "鑫飞鸿速递";
    }
    void pickersGetTheTag()
    {
        QFETCH(QString, form);
        QFETCH(QString, tag);
        open(form);
        QString seen;
        p->modalScript().actions.push_back(confirmCompany(kCustomers[2].gsmc, &seen));
        click(*w, "Command4");
        settle();
        QCOMPARE(seen, tag);
        QCOMPARE(w->text("Text25"), kCustomers[2].gsmc);
        QString itemTag;
        p->modalScript().actions.push_back([&itemTag](QDialog *d) {
            itemTag = static_cast<FakePicker *>(d)->tag();
            callingWindow(d)->writeBox("Text15", "样品");
            d->accept();
        });
        click(*w, "Command8");
        settle();
        QCOMPARE(itemTag, tag);
        QCOMPARE(w->text("Text15"), QString("样品"));
        QCOMPARE(p->modalScript().opened, (QStringList{"xzgsmc", "njxz"}));
    }

    // A cancelled pick keeps the list of the last pick; picking the same company
    // again refilters and shows its first customer again, with the sender block as
    // the switch stands.
    void pickRoundTrips_data() { forms(); }
    void pickRoundTrips()
    {
        QFETCH(QString, form);
        QList<CustomerRow> rows = kCustomers;
        // A longer name that shares the start comes first in the list.
        rows.insert(1, {"北京大学出版社分社", "010", "1", "成府路 1 号", "北京", "海淀", "周九", "", "BJDXCBSFS"});
        const CustomerRow &exact = rows[2];
        QVERIFY(seedCustomers(p->programFolder(), rows));
        open(form);
        p->modalScript().actions.push_back(confirmCompany(exact.gsmc));
        click(*w, "Command4");
        settle();
        QCOMPARE(customersOf(*w).recordCount(), 2);
        QCOMPARE(w->text("Text23"), exact.lxr);
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, "Command4");
        settle();
        QCOMPARE(customersOf(*w).recordCount(), 2);
        QCOMPARE(w->text("Text23"), exact.lxr);
        gridOf(*w)->clickRow(0);
        QCOMPARE(w->text("Text23"), QString("周九"));
        press("Option2");
        p->modalScript().actions.push_back(confirmCompany(exact.gsmc));
        click(*w, "Command4");
        settle();
        QCOMPARE(w->text("Text23"), exact.lxr);
        expectSenderBlockEmpty(form, "second pick");
    }

    // The web-address label opens the carrier's site, a setting.
    void siteLabelOpensTheSite_data()
    {
        forms();
        QTest::newRow("cces") << "cces";
        QTest::newRow("dtkd") << "dtkd";
    }
    void siteLabelOpensTheSite()
    {
        QFETCH(QString, form);
        open(form);
        const QString site = AppSettings(*p).carrierSite(form);
        QVERIFY(!site.isEmpty());
        QLabel *label = w->findChild<QLabel *>("Label12");
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(p->recordedShell().addresses, QStringList{site});
    }

    void theFourSitesAreSettings()
    {
        for (const char *form : {"htky", "xfhsd", "cces", "dtkd"})
            QVERIFY2(AppSettings(*p).carrierSite(QString::fromLatin1(form)).startsWith("http"), form);
    }

    // The main window's buttons open the windows.
    void mainWindowButtons_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("汇通快运") << "Command40" << "htky" << "汇通快运";
        QTest::newRow("鑫飞鸿速递") << "Command10" << "xfhsd" << "鑫飞鸿速递";
    }
    void mainWindowButtons()
    {
        QFETCH(QString, entry);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        expectOpensFromMainWindow(entry, form, caption, caption);
    }
};

QTEST_MAIN(TestFixedWindows)
#include "test_fixed_windows.moc"
