#include "fixedfixture.h"
#include "platform/profilefile.h"
#include <QLabel>
#include <QLocale>

using namespace mq;
using namespace mq::test;

namespace {

// Writes a field of one customer row (by company name).
bool setCustomerField(const QString &folder, const QString &gsmc, const char *field, const QString &value)
{
    View v(folder, DbFile::Main, QStringLiteral("khb"));
    v.queryAll();
    for (; v.hasCurrent(); v.moveNext())
        if (v.field("gsmc") == gsmc) {
            v.setField(field, value);
            return v.update();
        }
    return false;
}

bool setSenderField(const QString &folder, const char *field, const QString &value)
{
    View v(folder, DbFile::Main, QStringLiteral("bssz"));
    if (!v.queryAll() || !v.hasCurrent())
        return false;
    v.setField(field, value);
    return v.update();
}

} // namespace

// The six fixed-layout windows of the second group: opening, the lookup's paths,
// the signature and payment switches across the pickers, the tick pairs, the phone
// and fax lines, the address split and the main window's buttons.
class TestSecondGroupWindows : public WindowTest {
    Q_OBJECT

public:
    TestSecondGroupWindows() : WindowTest(seedWaybillRecords, registerFixedWindows) {}

private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("heightHint");
        QTest::addColumn<QStringList>("readOnly");
        QTest::newRow("yskd") << "yskd" << "优速快递" << "Text18" << "Label27"
                              << QStringList{"Text3", "Text30", "Text4", "Text9", "Text25", "Text2", "Text23", "Text10"};
        QTest::newRow("zjs") << "zjs" << "宅急送" << "Text18" << "Label38"
                             << QStringList{"Text4", "Text30", "Text3", "Text9", "Text23", "Text2", "Text25", "Text10"};
        QTest::newRow("cywl") << "cywl" << "长宇物流" << "Text12" << "Label38"
                              << QStringList{"Text3", "Text30", "Text23", "Text25", "Text2"};
        QTest::newRow("lykd") << "lykd" << "力扬快递" << "Text15" << "Label38"
                              << QStringList{"Text30", "Text3", "Text2", "Text25", "Text23"};
        QTest::newRow("flsd") << "flsd" << "飞羚速递" << "Text15" << "Label38"
                              << QStringList{"Text30", "Text3", "Text2", "Text25", "Text23"};
        QTest::newRow("wsbgjjy") << "wsbgjjy" << "伟仕博国际捷运" << "Text15" << "Label38"
                                 << QStringList{"Text30", "Text3", "Text2", "Text25", "Text23"};
    }
    void opening()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, search);
        QFETCH(QString, heightHint);
        QFETCH(QStringList, readOnly);
        open(form);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(focusName(*w), search);
        QCOMPARE(w->text("Text25"), kCustomers[0].gsmc);
        QCOMPARE(w->text("Text3"), kSender.gsmc);
        // 15840 twips of printable height / 532.57.
        QCOMPARE(w->text(heightHint), QString("29.74"));
        for (const QString &box : readOnly)
            QVERIFY2(locked(*w, box), qPrintable(box));
        QVERIFY(editable(*w, "Text26"));
        // No switch option chosen at opening but the payment's default.
        for (const char *o : {"Option3", "Option4"})
            QVERIFY2(!isChecked(*w, o), o);
    }

    // The picker tags and the item-name picker's box.
    void pickersGetTheTag_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("tag");
        QTest::newRow("yskd") << "yskd" << "Command2" << "优速快递";
        QTest::newRow("zjs") << "zjs" << "Command2" << "宅急送";
        QTest::newRow("cywl") << "cywl" << "Command2" << "长宇物流";
        QTest::newRow("lykd") << "lykd" << "Command2" << "力扬快递";
        QTest::newRow("flsd") << "flsd" << "Command2" << "飞羚速递";
        QTest::newRow("wsbgjjy") << "wsbgjjy" << "Command2" << "伟仕博国际捷运";
    }
    void pickersGetTheTag()
    {
        QFETCH(QString, form);
        QFETCH(QString, pick);
        QFETCH(QString, tag);
        open(form);
        QString seen;
        p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc, &seen));
        click(*w, pick);
        settle();
        QCOMPARE(seen, tag);
        QCOMPARE(w->text("Text25"), kCustomers[1].gsmc);
        QCOMPARE(w->text("Text23"), kCustomers[1].lxr);
        roundTripItemPicker(QStringLiteral("样品"));
        QCOMPARE(w->text("Text26"), QString("样品"));
    }

    // An empty search box: the window's own wording of the initials message.
    void initialsMessage_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        const QString shortName = QStringLiteral("请输入公司名称的字母简称，如穆桥软件输入mqrj");
        const QString code = QStringLiteral("请输入公司名称的字母简码，如穆桥软件输入mqrj");
        QTest::newRow("yskd") << "yskd" << "Command6" << shortName;
        QTest::newRow("zjs") << "zjs" << "Command6" << shortName;
        QTest::newRow("cywl") << "cywl" << "Command8" << shortName;
        QTest::newRow("lykd") << "lykd" << "Command8" << code;
        QTest::newRow("flsd") << "flsd" << "Command8" << code;
        QTest::newRow("wsbgjjy") << "wsbgjjy" << "Command8" << code;
    }
    void initialsMessage()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QString, message);
        open(form);
        const QString search = QString::fromLatin1(fixedSpec(*w).lookup.searchBox);
        w->setText(search, QString());
        click(*w, button);
        QVERIFY(p->scripted().last());
        QCOMPARE(p->scripted().last()->message.text, message);
        QCOMPARE(p->scripted().last()->message.title, QString("信息提示"));
        QCOMPARE(focusName(*w), search);
        // Enter in the search box moves to the initials search and runs nothing.
        const int shown = p->scripted().shown.size();
        QTest::keyClick(w->box(search), Qt::Key_Return);
        QCOMPARE(focusName(*w), button);
        QCOMPARE(p->scripted().shown.size(), shown);
    }

    // "刷新(&R)": UC and ZJS empty the search box and keep the recipient; the others
    // make the first customer the recipient again and keep the search text.
    void reload_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("refresh");
        QTest::addColumn<bool>("refills");
        QTest::newRow("yskd") << "yskd" << "Command1" << false;
        QTest::newRow("zjs") << "zjs" << "Command1" << false;
        QTest::newRow("cywl") << "cywl" << "Command4" << true;
        QTest::newRow("lykd") << "lykd" << "Command1" << true;
        QTest::newRow("flsd") << "flsd" << "Command1" << true;
        QTest::newRow("wsbgjjy") << "wsbgjjy" << "Command1" << true;
    }
    void reload()
    {
        QFETCH(QString, form);
        QFETCH(QString, refresh);
        QFETCH(bool, refills);
        open(form);
        const QString search = QString::fromLatin1(fixedSpec(*w).lookup.searchBox);
        enter(*w, search, "北京");
        click(*w, "Command5");
        QCOMPARE(w->text("Text25"), kCustomers[1].gsmc);
        QCOMPARE(customersOf(*w).recordCount(), 1);
        click(*w, refresh);
        QCOMPARE(customersOf(*w).recordCount(), kCustomers.size());
        QCOMPARE(w->text("Text25"), refills ? kCustomers[0].gsmc : kCustomers[1].gsmc);
        QCOMPARE(w->text(search), refills ? QString("北京") : QString());
        QCOMPARE(focusName(*w), search);
    }

    // "不打印签名" holds through a picker's return in every window with the pair.
    void signatureOffSurvivesAPicker_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("signature");
        QTest::newRow("yskd") << "yskd" << "Text21";
        QTest::newRow("zjs") << "zjs" << "Text21";
        QTest::newRow("cywl") << "cywl" << "Text21";
        QTest::newRow("lykd") << "lykd" << "Text12";
        QTest::newRow("flsd") << "flsd" << "Text12";
        QTest::newRow("wsbgjjy") << "wsbgjjy" << "Text12";
    }
    void signatureOffSurvivesAPicker()
    {
        QFETCH(QString, form);
        QFETCH(QString, signature);
        open(form);
        QCOMPARE(w->text(signature), kSender.lxr);
        press("Option4");
        QCOMPARE(w->text(signature), QString());
        roundTripItemPicker();
        QVERIFY(isChecked(*w, "Option4"));
        QCOMPARE(w->text(signature), QString());
        if (form != "lykd") // Liyang never prints it
            QCOMPARE(printedAt(*w, printOnce(), signature), QString("<nothing>"));
        press("Option3");
        QCOMPARE(w->text(signature), kSender.lxr);
        roundTripItemPicker();
        QCOMPARE(w->text(signature), kSender.lxr);
    }

    // Weishibo: the payment shown is the payment printed, through the signature
    // switch and the pickers.
    void weishiboPaymentMarks()
    {
        open("wsbgjjy");
        QVERIFY(isChecked(*w, "Option1"));
        QVERIFY(w->box("Text13")->isVisible());
        press("Option2");
        QCOMPARE(w->text("Text13"), QString());
        QCOMPARE(w->text("Text14"), QString("√"));
        press("Option3");
        QVERIFY(isChecked(*w, "Option2")); // the signature leaves the payment shown
        QVERIFY(isChecked(*w, "Option3"));
        roundTripItemPicker();
        QVERIFY(isChecked(*w, "Option2"));
        const QList<PrintRecord> texts = printOnce();
        QCOMPARE(printedAt(*w, texts, "Text14"), QString("√"));
        QCOMPARE(printedAt(*w, texts, "Text13"), QString("<nothing>"));
        press("Option1");
        QCOMPARE(printedAt(*w, printOnce(), "Text13"), QString("√"));
        QCOMPARE(w->text("Text14"), QString());
    }

    // ZJS: each payment writes all three marks; every activation selects "现结"
    // with its mark; the signature switch leaves the payment shown.
    void zjsPaymentMarks()
    {
        open("zjs");
        QVERIFY(isChecked(*w, "Option8"));
        press("Option9");
        press("Option4");
        QVERIFY(isChecked(*w, "Option9"));
        QList<PrintRecord> texts = printOnce();
        QCOMPARE(printedAt(*w, texts, "Text15"), QString("√"));
        QCOMPARE(printedAt(*w, texts, "Text20"), QString("<nothing>"));
        press("Option7");
        texts = printOnce();
        QCOMPARE(printedAt(*w, texts, "Text14"), QString("√"));
        QCOMPARE(printedAt(*w, texts, "Text15"), QString("<nothing>"));
        roundTripItemPicker();
        QVERIFY(isChecked(*w, "Option8"));
        QVERIFY(!isChecked(*w, "Option7"));
        texts = printOnce();
        QCOMPARE(printedAt(*w, texts, "Text20"), QString("√"));
        QCOMPARE(printedAt(*w, texts, "Text14"), QString("<nothing>"));
        QCOMPARE(printedAt(*w, texts, "Text15"), QString("<nothing>"));
    }

    // ZJS: the destination's area code is the customer's and can be typed over
    // without touching the phone line.
    void zjsAreaCode()
    {
        open("zjs");
        QCOMPARE(w->text("Text13"), QString("021"));
        clickRow(1);
        QCOMPARE(w->text("Text13"), QString("010"));
        QCOMPARE(w->text("Text24"), QString("010--62750000"));
        QCOMPARE(w->text("Text19"), kCustomers[1].sheng);
        enter(*w, "Text13", "0755");
        QCOMPARE(printedAt(*w, printOnce(), "Text24"), QString("010--62750000"));
    }

    // Changyu: two pairs, exactly one of each ticked after any click; every
    // activation ticks "其它" and "现金" again.
    void changyuPairs()
    {
        open("cywl");
        QVERIFY(isChecked(*w, "Check1"));
        QVERIFY(isChecked(*w, "Check3"));
        press("Check2");
        QVERIFY(!isChecked(*w, "Check1"));
        QCOMPARE(w->text("Text11"), QString("√"));
        QCOMPARE(w->text("Text10"), QString(" "));
        press("Check2"); // unticking moves the tick back
        QVERIFY(isChecked(*w, "Check1"));
        QCOMPARE(w->text("Text10"), QString("√"));
        QCOMPARE(w->text("Text11"), QString(" "));
        press("Check4");
        QVERIFY(!isChecked(*w, "Check3"));
        QCOMPARE(w->text("Text14"), QString("√"));
        QCOMPARE(w->text("Text13"), QString(" "));
        press("Check2");
        roundTripItemPicker();
        QVERIFY(isChecked(*w, "Check1") && !isChecked(*w, "Check2"));
        QVERIFY(isChecked(*w, "Check3") && !isChecked(*w, "Check4"));
        const QList<PrintRecord> texts = printOnce();
        QCOMPARE(printedAt(*w, texts, "Text10"), QString("√"));
        QCOMPARE(printedAt(*w, texts, "Text13"), QString("√"));
        QCOMPARE(printedAt(*w, texts, "Text14"), QString(" "));
    }

    // The mobile in place of the phone line until the next join.
    void copyMobileToPhone_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::newRow("cywl") << "cywl" << "Command6";
        QTest::newRow("wsbgjjy") << "wsbgjjy" << "Command4";
    }
    void copyMobileToPhone()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        open(form);
        QCOMPARE(w->button(button)->text(), QString("电话处填手机(&T)"));
        click(*w, button);
        QCOMPARE(printedAt(*w, printOnce(), "Text29"), kCustomers[0].sj);
        clickRow(1);
        QCOMPARE(w->text("Text29"), QString("010--62750000"));
        click(*w, button);
        roundTripItemPicker();
        QCOMPARE(w->text("Text29"), QString("010--62750000"));
    }

    // Feiling: phone and fax lines with one hyphen; a grid row joins the recipient's
    // phone line with two, the next join with one again.
    void feilingSeparators()
    {
        QVERIFY(setSenderField(p->programFolder(), "chzh", "88887777"));
        QVERIFY(setCustomerField(p->programFolder(), kCustomers[1].gsmc, "chzh", "62751111"));
        open("flsd");
        QCOMPARE(w->text("Text28"), QString("0571-88886666"));
        QCOMPARE(w->text("Text9"), QString("0571-88887777"));
        QCOMPARE(w->text("Text16"), QString("021-")); // no fax number
        clickRow(1);
        QCOMPARE(w->text("Text29"), QString("010--62750000"));
        QCOMPARE(w->text("Text16"), QString("010-62751111"));
        QCOMPARE(printedAt(*w, printOnce(), "Text29"), QString("010--62750000"));
        roundTripItemPicker();
        QCOMPARE(w->text("Text29"), QString("010-62750000"));
        enter(*w, "Text15", "北京");
        click(*w, "Command5");
        QCOMPARE(w->text("Text29"), QString("010-62750000"));
    }

    // The second address line of UC and Changyu: shown with the rest from the 20th
    // character, printed below the first.
    void addressSplit_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<double>("y2");
        QTest::newRow("yskd") << "yskd" << "Text11" << 3249.0;
        QTest::newRow("cywl") << "cywl" << "Text16" << 4949.0;
    }
    void addressSplit()
    {
        QFETCH(QString, form);
        QFETCH(QString, line2);
        QFETCH(double, y2);
        const QString address = QStringLiteral("浙江省杭州市西湖区文三路一百号穆桥大厦十五楼");
        QCOMPARE(address.size(), 22);
        QVERIFY(setCustomerField(p->programFolder(), kCustomers[1].gsmc, "dzh", address));
        QVERIFY(setCustomerField(p->programFolder(), kCustomers[2].gsmc, "dzh", address.left(19)));
        open(form);
        QVERIFY(!w->box(line2)->isVisible());
        clickRow(1);
        QCOMPARE(w->text("Text2"), address.left(19));
        QCOMPARE(w->text(line2), address.mid(19));
        QVERIFY(w->box(line2)->isVisible());
        const QList<PrintRecord> texts = printOnce();
        const PrintRecord *r = p->recorder().findText(address.mid(19));
        QVERIFY(r);
        QCOMPARE(r->y, y2);
        QCOMPARE(printedAt(*w, texts, "Text2"), address.left(19));
        clickRow(2);
        QCOMPARE(w->text("Text2"), address.left(19));
        QCOMPARE(w->text(line2), QString());
        QVERIFY(!w->box(line2)->isVisible());
    }

    // The date in the short Chinese form whatever the locale; a typed date lasts
    // until the next activation.
    void dateInShortChineseForm_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("lykd") << "lykd";
        QTest::newRow("flsd") << "flsd";
        QTest::newRow("wsbgjjy") << "wsbgjjy";
    }
    // The web label shows the carrier's site from settings.ini ("Site.<form>"),
    // after "网址：" (in the label itself, or a label of its own before it), and
    // opens it; where no site is set, neither the label nor "网址：" shows anything.
    void siteCaption_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("heading"); // the label before the link; "" where the link holds "网址："
        QTest::addColumn<QString>("shown");   // the link's text with the site set
        QTest::newRow("cywl") << "cywl" << "Label12" << "Label11" << "www.example.cn/cy";
        QTest::newRow("lykd") << "lykd" << "Label5" << "" << "网址：www.example.cn/cy";
        QTest::newRow("flsd") << "flsd" << "Label5" << "" << "网址：www.example.cn/cy";
    }
    void siteCaption()
    {
        QFETCH(QString, form);
        QFETCH(QString, link);
        QFETCH(QString, heading);
        QFETCH(QString, shown);
        open(form);
        QCOMPARE(w->text(link), QString());
        if (!heading.isEmpty())
            QVERIFY(!w->control(heading)->isVisibleTo(w.get()));
        for (QLabel *l : w->findChildren<QLabel *>())
            QVERIFY2(!l->isVisibleTo(w.get()) || !l->text().contains("网址"), qPrintable(l->objectName()));

        const QString site = QStringLiteral("http://www.example.cn/cy");
        QVERIFY(ProfileFile::write(p->filePath("settings.ini"), "Settings", "Site." + form, site));
        reopen();
        QCOMPARE(w->text(link), shown);
        if (!heading.isEmpty()) {
            QVERIFY(w->control(heading)->isVisibleTo(w.get()));
            QCOMPARE(w->text(heading), QString("网址:"));
        }
        QTest::mouseClick(w->control(link), Qt::LeftButton);
        QCOMPARE(p->recordedShell().addresses, QStringList{site});
    }

    void dateInShortChineseForm()
    {
        QFETCH(QString, form);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        p->fixedClock().time = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        open(form);
        QLocale::setDefault(before);
        QCOMPARE(w->text("Text11"), QString("2026/1/5"));
        enter(*w, "Text11", "明天");
        QCOMPARE(printedAt(*w, printOnce(), "Text11"), QString("明天"));
        // Typed, the date stays after a print and the activation after it.
        roundTripItemPicker();
        QCOMPARE(w->text("Text11"), QString("明天"));
    }

    // Every carrier button of the main window opens its window.
    void mainWindowButtons_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("yskd") << "Command1" << "yskd" << "优速快递" << "优速快递";
        QTest::newRow("zjs") << "Command24" << "zjs" << "宅急送" << "宅急送";
        QTest::newRow("cywl") << "Command14" << "cywl" << "长宇物流" << "长宇物流";
        QTest::newRow("lykd") << "Command6" << "lykd" << "力扬快递" << "力扬快递";
        QTest::newRow("flsd") << "Command9" << "flsd" << "飞羚速递" << "飞羚速递";
        QTest::newRow("wsbgjjy") << "Command17" << "wsbgjjy" << "伟仕博" << "伟仕博国际捷运";
        QTest::newRow("zjsdsyd") << "Command5" << "zjsdsyd" << "宅急送(代收)" << "宅急送代收运单";
    }
    void mainWindowButtons()
    {
        QFETCH(QString, entry);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        expectOpensFromMainWindow(entry, form, caption, title);
    }

private:
    void clickRow(int row)
    {
        gridOf(*w)->clickRow(row);
        settle();
    }
};

QTEST_MAIN(TestSecondGroupWindows)
#include "test_second_group_windows.moc"
