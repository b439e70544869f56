#include "fixedfixture.h"
#include "printing/numberrule.h"
#include "app/zbd.h"
#include "platform/dialogs.h"

using namespace mq;
using namespace mq::test;

namespace {

// Sets one field of every customer in `rows` (0-based, stored order).
bool setCustomerField(const QString &folder, int row, const char *field, const QString &value)
{
    View v(folder, DbFile::Main, QStringLiteral("khb"));
    if (!v.queryAll() || v.isEmpty())
        return false;
    v.moveTo(row);
    v.setField(QString::fromLatin1(field), value);
    return v.update();
}

// An address of `n` characters: Chinese ones, so that length counts characters.
QString addressOf(int n)
{
    QString a;
    for (int i = 0; i < n; ++i)
        a += QChar(0x4E00 + i);
    return a;
}

} // namespace

// The CCES, Quanyi, Feikangda, Datian and China Railway Express windows on screen:
// their ticks, the address split, Enter, the recipient kept across refresh and
// pickers, the Datian city copy, and their main-window buttons.
class TestMembersWindows : public WindowTest {
    Q_OBJECT

public:
    TestMembersWindows() : WindowTest(seedWaybillRecords, registerFixedWindows) {}

    QString folder() const { return p->programFolder(); }
    void clickRow(int row)
    {
        DataGrid *grid = gridOf(*w);
        QVERIFY(grid);
        grid->clickRow(row);
    }
    // What the recipient boxes show: contact and company.
    QString recipient() const { return w->text("Text23") + "/" + w->text("Text25"); }
    static QString recipientOf(int i) { return kCustomers[i].lxr + "/" + kCustomers[i].gsmc; }

private slots:
    // ---- CCES: 月结 / 现付 ----

    void ccesPaymentPair_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("pickerAfter");
        QTest::addColumn<QString>("monthly"); // Text20
        QTest::addColumn<QString>("cash");    // Text21
        QTest::newRow("fresh: 月结") << QStringList{} << false << "√" << " ";
        QTest::newRow("现付 ticked") << QStringList{"Check2"} << false << " " << "√";
        QTest::newRow("现付 unticked ticks 月结") << QStringList{"Check2", "Check2"} << false << "√" << " ";
        QTest::newRow("月结 unticked ticks 现付") << QStringList{"Check1"} << false << " " << "√";
        QTest::newRow("月结 ticked again") << QStringList{"Check1", "Check1"} << false << "√" << " ";
        QTest::newRow("现付 reset by a picker") << QStringList{"Check2"} << true << "√" << " ";
    }
    void ccesPaymentPair()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, pickerAfter);
        QFETCH(QString, monthly);
        QFETCH(QString, cash);
        open("cces");
        for (const QString &c : clicks)
            click(*w, c);
        if (pickerAfter)
            roundTripItemPicker();
        QCOMPARE(w->text("Text20"), monthly);
        QCOMPARE(w->text("Text21"), cash);
        // Exactly one of the pair is ticked, the one whose mark holds the tick.
        QCOMPARE(isChecked(*w, "Check1"), monthly == "√");
        QCOMPARE(isChecked(*w, "Check2"), cash == "√");
    }

    // A row click keeps an origin typed by hand; "刷新(&R)" puts the sender's back,
    // empties the search box and shows the first customer.
    void ccesOriginAndRefresh()
    {
        open("cces");
        const QString origin = kSender.hp + kSender.hc;
        QCOMPARE(w->text("Text26"), origin);
        enter(*w, "Text26", "手写始发地");
        clickRow(1);
        QCOMPARE(w->text("Text26"), QString("手写始发地"));
        QCOMPARE(recipient(), recipientOf(1));
        enter(*w, "Text18", "北京");
        click(*w, "Command1");
        QCOMPARE(w->text("Text26"), origin);
        QCOMPARE(w->text("Text18"), QString());
        QCOMPARE(focusName(*w), QString("Text18"));
        QCOMPARE(recipient(), recipientOf(0));
        QCOMPARE(w->text("Text10"), kCustomers[0].dhqh + "--" + kCustomers[0].dh);
    }

    // With the sender block off nothing of it prints, also after a row click and
    // a picker; switching it on brings the whole block back.
    void ccesSenderSwitchHoldsThroughRowAndPicker()
    {
        open("cces");
        click(*w, "Option2");
        clickRow(1);
        roundTripItemPicker();
        for (const char *box : {"Text30", "Text3", "Text4", "Text9", "Text26"})
            QVERIFY2(w->text(box).isEmpty(), box);
        QCOMPARE(w->text("Text24"), QString("0"));
        // The signature switched off stays off through a picker.
        click(*w, "Option4");
        QCOMPARE(w->text("Text17"), QString());
        roundTripItemPicker();
        QCOMPARE(w->text("Text17"), QString());
        QCOMPARE(w->text("Text4"), QString());
        click(*w, "Option1");
        QCOMPARE(w->text("Text4"), kSender.lxr);
        QCOMPARE(w->text("Text9"), kSender.dhqh + "--" + kSender.dh);
        QCOMPARE(w->text("Text26"), kSender.hp + kSender.hc);
    }

    // ---- Quanyi: the payer options, the content pair, the insured tick ----

    void quanyiPayerAcrossSwitchAndPicker_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("marks"); // Text41, Text42, Text43
        QTest::newRow("寄件人付款") << "Option1" << QStringList{"√", " ", " "};
        QTest::newRow("收件人付款") << "Option2" << QStringList{"", "√ ", " "};
        QTest::newRow("第三方付款") << "Option3" << QStringList{"", " ", "√ "};
    }
    void quanyiPayerAcrossSwitchAndPicker()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, marks);
        open("qykd");
        // The default holds the dot at opening, with its marks.
        QVERIFY(isChecked(*w, "Option1"));
        QCOMPARE((QStringList{w->text("Text41"), w->text("Text42"), w->text("Text43")}), (QStringList{"√", " ", " "}));

        click(*w, option);
        auto payerMarks = [this] { return QStringList{w->text("Text41"), w->text("Text42"), w->text("Text43")}; };
        QCOMPARE(payerMarks(), marks);
        // The signature switch leaves the payer's dot and marks alone.
        click(*w, "Option6");
        QCOMPARE(w->text("Text37"), QString());
        QVERIFY(w->toggle(option)->isChecked());
        QVERIFY(isChecked(*w, "Option6"));
        QCOMPARE(payerMarks(), marks);
        // A picker: the marks follow the option holding the dot; the signature stays off.
        roundTripItemPicker();
        QVERIFY(w->toggle(option)->isChecked());
        QCOMPARE(payerMarks(), marks);
        QCOMPARE(w->text("Text37"), QString());
        click(*w, "Option5");
        QCOMPARE(w->text("Text37"), kSender.lxr);
        QVERIFY(w->toggle(option)->isChecked());
    }

    void quanyiContentPairResetAtActivation()
    {
        open("qykd");
        QVERIFY(isChecked(*w, "Check1"));
        QCOMPARE(w->text("Text32"), QString("√"));
        QCOMPARE(w->text("Text33"), QString(" "));
        click(*w, "Check2");
        QVERIFY(!isChecked(*w, "Check1"));
        QCOMPARE(w->text("Text32"), QString(" "));
        QCOMPARE(w->text("Text33"), QString("√"));
        roundTripItemPicker();
        QVERIFY(isChecked(*w, "Check1"));
        QVERIFY(!isChecked(*w, "Check2"));
        QCOMPARE(w->text("Text32"), QString("√"));
        QCOMPARE(w->text("Text33"), QString(" "));
    }

    // The origin is joined again with every customer shown, the date is today's.
    void quanyiOriginAndDate()
    {
        open("qykd");
        QCOMPARE(w->text("Text35"), QLocale(QLocale::Chinese, QLocale::China)
                                        .toString(p->fixedClock().time.date(), QLocale::ShortFormat));
        enter(*w, "Text27", "手写");
        clickRow(1);
        QCOMPARE(w->text("Text27"), kSender.hp + kSender.hc);
        QCOMPARE(w->text("Text34"), kCustomers[1].sheng + kCustomers[1].shi);
    }

    void quanyiInsuredGuard_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("untick");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("prints");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("printed"); // the amount as it prints
        const QString required = QStringLiteral("请输入保价金额");
        const QString noAmount = numberRefusal(QStringLiteral("保价金额"), moneyAmount);
        QTest::newRow("ticked, empty") << true << false << "" << false << "√" << required << QString();
        QTest::newRow("ticked, blanks") << true << false << "   " << false << "√" << required << QString();
        QTest::newRow("ticked, amount") << true << false << "500" << true << "√" << QString() << "500";
        QTest::newRow("ticked, full-width") << true << false << "５００" << true << "√" << QString() << "500";
        // An insured amount is read by the one number rule.
        QTest::newRow("ticked, letters") << true << false << "五百" << false << "√" << noAmount << QString();
        QTest::newRow("ticked, 1e300") << true << false << "1e300" << false << "√" << noAmount << QString();
        QTest::newRow("ticked, three decimals") << true << false << "1.234" << false << "√" << noAmount << QString();
        QTest::newRow("never ticked, empty") << false << false << "" << true << "" << QString() << QString();
        QTest::newRow("unticked keeps amount") << true << true << "800" << true << " " << QString() << "800";
        QTest::newRow("unticked, empty") << true << true << "" << true << " " << QString() << QString();
    }
    void quanyiInsuredGuard()
    {
        QFETCH(bool, tick);
        QFETCH(bool, untick);
        QFETCH(QString, amount);
        QFETCH(bool, prints);
        QFETCH(QString, mark);
        QFETCH(QString, refusal);
        QFETCH(QString, printed);
        open("qykd");
        if (tick)
            click(*w, "Check3");
        enter(*w, "Text44", amount);
        if (untick)
            click(*w, "Check3");
        QCOMPARE(w->text("Text45"), mark);
        p->recorder().clear();
        click(*w, "Command3");
        if (prints) {
            QVERIFY(p->scripted().shown.isEmpty());
            QVERIFY(!p->recorder().texts().isEmpty());
            // The amount prints as the number rule reads it, beside the mark.
            if (!printed.isEmpty()) {
                const PrintRecord *r = p->recorder().findText(printed);
                QVERIFY(r);
                QCOMPARE(r->x, 9153.0);
                QCOMPARE(r->y, 5613.0);
            }
            QCOMPARE(w->text("Text44"), amount);
        } else {
            QCOMPARE(p->scripted().shown.size(), 1);
            const Message &m = p->scripted().shown[0].message;
            QCOMPARE(m.text, refusal);
            QCOMPARE(m.title, QString("打印"));
            QVERIFY(p->recorder().records.isEmpty());
            QCOMPARE(focusName(*w), QString("Text44"));
        }
    }

    // ---- the lookup as each window has it ----

    void lookupDifferences_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("searchBox");
        QTest::addColumn<QString>("initials");
        QTest::addColumn<QString>("initialsCaption");
        QTest::addColumn<QString>("initialsEmpty"); // the message for an empty search box
        QTest::addColumn<QString>("refresh");
        QTest::addColumn<QString>("foundFocus"); // after "查找(&F)" with hits
        QTest::addColumn<bool>("refreshEmpties");
        QTest::addColumn<bool>("refreshRefills");
        const QString mqrj = QStringLiteral("请输入公司名称的字母简称，如穆桥软件输入mqrj");
        QTest::newRow("cces") << "cces" << "Text18" << "Command8" << "简码查找(&J)" << "请输入公司名称" << "Command1"
                              << "Command3" << true << true;
        QTest::newRow("qykd") << "qykd" << "Text21" << "Command8" << "简码查找(&J)" << mqrj << "Command4" << "Text26"
                              << true << false;
        QTest::newRow("fkdwl") << "fkdwl" << "Text21" << "Command9" << "简码查找(&J)"
                               << "请输入公司名称的简码，如穆桥软件输入mqrj" << "Command4" << "Text26" << true << false;
        QTest::newRow("dtkd") << "dtkd" << "Text21" << "Command6" << "简称查找(&J)" << mqrj << "Command4" << "Command5"
                              << false << true;
        QTest::newRow("ztky") << "ztky" << "Text42" << "Command6" << "简称查找(&J)" << mqrj << "Command1" << "Command3"
                              << true << false;
    }
    void lookupDifferences()
    {
        QFETCH(QString, form);
        QFETCH(QString, searchBox);
        QFETCH(QString, initials);
        QFETCH(QString, initialsCaption);
        QFETCH(QString, initialsEmpty);
        QFETCH(QString, refresh);
        QFETCH(QString, foundFocus);
        QFETCH(bool, refreshEmpties);
        QFETCH(bool, refreshRefills);
        open(form);
        QCOMPARE(focusName(*w), searchBox);
        QCOMPARE(w->button(initials)->text(), initialsCaption);
        // Enter moves to the initials search and searches nothing.
        QTest::keyClick(w->box(searchBox), Qt::Key_Return);
        QCOMPARE(focusName(*w), initials);
        QVERIFY(p->scripted().shown.isEmpty());
        click(*w, initials);
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().shown[0].message.text, initialsEmpty);
        QCOMPARE(p->scripted().shown[0].message.title, QString("信息提示"));
        QCOMPARE(focusName(*w), searchBox);
        // A search with hits shows the first customer found.
        enter(*w, searchBox, "北京");
        click(*w, "Command5");
        QCOMPARE(recipient(), recipientOf(1));
        QCOMPARE(focusName(*w), foundFocus);
        // "刷新(&R)" lists every customer again.
        click(*w, refresh);
        QCOMPARE(gridOf(*w)->model()->rowCount(), kCustomers.size());
        QCOMPARE(w->text(searchBox), refreshEmpties ? QString() : QString("北京"));
        QCOMPARE(recipient(), refreshRefills ? recipientOf(0) : recipientOf(1));
        QCOMPARE(focusName(*w), searchBox);
    }

    // ---- the second address line ----

    void splitAt19And20_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("x2"); // where the second line prints
        QTest::addColumn<double>("y2");
        for (int n : {19, 20, 31}) {
            QTest::addRow("cces %d", n) << "cces" << n << 6996.0 << 3215.0;
            QTest::addRow("fkdwl %d", n) << "fkdwl" << n << 5954.0 << 3702.0;
        }
    }
    void splitAt19And20()
    {
        QFETCH(QString, form);
        QFETCH(int, length);
        QFETCH(double, x2);
        QFETCH(double, y2);
        const QString address = addressOf(length);
        QVERIFY(setCustomerField(folder(), 1, "dzh", address));
        open(form);
        // The first customer, short; then the long one by a row click.
        QVERIFY(w->box("Text27")->isHidden());
        clickRow(1);
        const bool split = length > 19;
        QCOMPARE(w->text("Text2"), address.left(19));
        QCOMPARE(w->text("Text27"), split ? address.mid(19) : QString());
        QCOMPARE(w->box("Text27")->isHidden(), !split);
        // It stays split after a picker (the Feikangda window fills again there).
        roundTripItemPicker();
        QCOMPARE(w->text("Text2"), address.left(19));
        QCOMPARE(w->text("Text27"), split ? address.mid(19) : QString());
        p->recorder().clear();
        click(*w, "Command3");
        const PrintRecord *first = p->recorder().findText(address.left(19));
        QVERIFY(first);
        if (split) {
            const PrintRecord *second = p->recorder().findText(address.mid(19));
            QVERIFY(second);
            QCOMPARE(second->x, x2);
            QCOMPARE(second->y, y2);
        }
        // Back to a short address: the second line empties and hides.
        clickRow(0);
        QVERIFY(w->box("Text27")->isHidden());
        QCOMPARE(w->text("Text27"), QString());
    }

    // The windows without a second line print any address whole, on one line.
    void oneLineAddressesPrintWhole_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("qykd") << "qykd" << 2041.0 << 5015.0;
        QTest::newRow("dtkd") << "dtkd" << 2024.0 << 5047.0;
        QTest::newRow("ztky") << "ztky" << 1458.0 << 7346.0;
    }
    void oneLineAddressesPrintWhole()
    {
        QFETCH(QString, form);
        QFETCH(double, x);
        QFETCH(double, y);
        const QString address = addressOf(33);
        QVERIFY(setCustomerField(folder(), 1, "dzh", address));
        open(form);
        clickRow(1);
        QCOMPARE(w->text("Text2"), address);
        printOnce();
        const PrintRecord *r = p->recorder().findText(address);
        QVERIFY(r);
        QCOMPARE(r->x, x);
        QCOMPARE(r->y, y);
    }

    // ---- Feikangda ----

    void feikangdaEnterChain_data()
    {
        QTest::addColumn<bool>("longAddress");
        QTest::newRow("line 2 hidden") << false;
        QTest::newRow("line 2 shown") << true;
    }
    void feikangdaEnterChain()
    {
        QFETCH(bool, longAddress);
        QVERIFY(setCustomerField(folder(), 0, "dzh", addressOf(longAddress ? 25 : 10)));
        open("fkdwl");
        QCOMPARE(w->box("Text27")->isHidden(), !longAddress);
        w->box("Text26")->setFocus();
        p->recorder().clear();
        QTest::keyClick(w->box("Text26"), Qt::Key_Return);
        if (longAddress) {
            QCOMPARE(focusName(*w), QString("Text27"));
            QTest::keyClick(w->box("Text27"), Qt::Key_Return);
        }
        QCOMPARE(focusName(*w), QString("Command3"));
        // Enter only moves the focus: nothing printed.
        QVERIFY(p->recorder().records.isEmpty());
        // The search box moves to "简码查找(&J)" without searching.
        w->box("Text21")->setFocus();
        QTest::keyClick(w->box("Text21"), Qt::Key_Return);
        QCOMPARE(focusName(*w), QString("Command9"));
        QVERIFY(p->scripted().shown.isEmpty());
    }

    void feikangdaKeepsTheRecipient_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("刷新(&R)") << "refresh";
        QTest::newRow("no hit, Yes") << "noHitYes";
        QTest::newRow("picked company") << "pick";
    }
    void feikangdaKeepsTheRecipient()
    {
        QFETCH(QString, path);
        open("fkdwl");
        clickRow(1);
        QCOMPARE(recipient(), recipientOf(1));
        if (path == "refresh") {
            enter(*w, "Text21", "上海");
            click(*w, "Command4");
            QCOMPARE(w->text("Text21"), QString());
            QCOMPARE(focusName(*w), QString("Text21"));
        } else if (path == "noHitYes") {
            enter(*w, "Text21", "没有这家");
            p->scripted().answers.push_back(MsgResult::Yes);
            click(*w, "Command5");
            QCOMPARE(p->scripted().shown.size(), 1);
        } else {
            // The picked company is the recipient's own: the list shows its customers.
            p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc));
            click(*w, "Command2");
            settle();
        }
        QCOMPARE(recipient(), recipientOf(1));
        // The activation after a picker fills the boxes again from the customer
        // they show (its record as it now reads), not from the list's first row.
        QVERIFY(setCustomerField(folder(), 1, "lxr", "钱七七"));
        roundTripItemPicker();
        QCOMPARE(recipient(), "钱七七/" + kCustomers[1].gsmc);
        QCOMPARE(w->text("Text29"), kCustomers[1].dhqh + "--" + kCustomers[1].dh);
        QCOMPARE(w->text("Text32"), kSender.lxr);
    }

    // The signature follows every fill only while it is switched on.
    void feikangdaSignatureSwitch()
    {
        open("fkdwl");
        QCOMPARE(w->text("Text32"), kSender.lxr);
        click(*w, "Option4");
        QCOMPARE(w->text("Text32"), QString());
        clickRow(2);
        QCOMPARE(w->text("Text32"), QString());
        roundTripItemPicker();
        QCOMPARE(w->text("Text32"), QString());
        p->recorder().clear();
        click(*w, "Command3");
        QVERIFY(!p->recorder().findText(kSender.lxr));
        click(*w, "Option3");
        QCOMPARE(w->text("Text32"), kSender.lxr);
    }

    // ---- Datian: the sender's city line copied into the recipient's ----

    void datianCityCopy()
    {
        open("dtkd");
        const QString own = kCustomers[0].sheng + kCustomers[0].shi;
        QCOMPARE(w->text("Text24"), kSender.hp + kSender.hc);
        QCOMPARE(w->text("Text27"), own);
        // Every keystroke in the sender's line replaces the recipient's.
        w->box("Text24")->clear();
        QTest::keyClicks(w->box("Text24"), "Nanjing");
        QCOMPARE(w->text("Text27"), QString("Nanjing"));
        // One direction only.
        enter(*w, "Text27", "Suzhou");
        QCOMPARE(w->text("Text24"), QString("Nanjing"));
        enter(*w, "Text24", "Wuxi");
        p->recorder().clear();
        click(*w, "Command3");
        const PrintRecord *copied = p->recorder().findText("Wuxi");
        QVERIFY(copied);
        QVERIFY(p->recorder().texts().count() >= 2);
        int copies = 0;
        for (const PrintRecord &r : p->recorder().texts())
            copies += r.text == "Wuxi";
        QCOMPARE(copies, 2);
        // The next activation, also after a print, keeps the typed sender's line and
        // gives the recipient its own line back: a copy is not typing.
        roundTripItemPicker();
        QCOMPARE(w->text("Text24"), QString("Wuxi"));
        QCOMPARE(w->text("Text27"), own);
        // A row click joins the recipient's own line.
        enter(*w, "Text24", "Wuxi");
        clickRow(1);
        QCOMPARE(w->text("Text27"), kCustomers[1].sheng + kCustomers[1].shi);
        QCOMPARE(w->text("Text24"), QString("Wuxi"));
    }

    // ---- China Railway Express: fax lines, notes, mobile ----

    void railwayFaxNotesAndMobile()
    {
        View s(folder(), DbFile::Main, QStringLiteral("bssz"));
        QVERIFY(s.queryAll());
        s.setField("chzh", "");
        s.setField("dzyj", "ws@example.cn");
        QVERIFY(s.update());
        QVERIFY(setCustomerField(folder(), 0, "chzh", "55550000"));
        open("ztky");
        // A party with an empty fax number prints its area code and "--".
        QCOMPARE(w->text("Text21"), kSender.dhqh + "--");
        QCOMPARE(w->text("Text40"), kCustomers[0].dhqh + "--55550000");
        QCOMPARE(w->text("Text38"), QString("ws@example.cn"));
        QCOMPARE(w->text("Text37"), kSender.lxr);
        enter(*w, "Text41", "易碎");
        click(*w, "Command4");
        QCOMPARE(w->text("Text28"), kCustomers[0].sj);
        enter(*w, "Text42", "北京");
        click(*w, "Command5");
        QCOMPARE(focusName(*w), QString("Command3"));
        QCOMPARE(w->text("Text28"), kCustomers[1].dhqh + "--" + kCustomers[1].dh);
        click(*w, "Command1");
        QCOMPARE(w->text("Text42"), QString());
        QCOMPARE(recipient(), recipientOf(1));
        QCOMPARE(w->text("Text41"), QString("易碎"));
        QVERIFY(!w->findChild<QWidget *>("Label38"));
    }

    // ---- the printable-height hint ----

    void heightHintBesideThePaperHeight_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("hint");  // the label that shows the value; empty: none
        QTest::addColumn<QString>("paper"); // the label that names the form's own height
        QTest::addColumn<QString>("paperText");
        QTest::newRow("cces") << "cces" << "Label27" << "Label20" << "本面单高度为12.7厘米，您系统的面单高度为";
        QTest::newRow("qykd") << "qykd" << "Label38" << "Label39" << "本面单高度为14厘米，您系统的面单高度为";
        QTest::newRow("fkdwl") << "fkdwl" << "Label27" << "Label26" << "本面单高度为12.7厘米，您系统的面单高度为";
        QTest::newRow("dtkd") << "dtkd" << "Label38" << "Label39" << "本面单高度为14厘米，您系统的面单高度为";
        QTest::newRow("ztky") << "ztky" << "" << "" << "";
    }
    void heightHintBesideThePaperHeight()
    {
        QFETCH(QString, form);
        QFETCH(QString, hint);
        QFETCH(QString, paper);
        QFETCH(QString, paperText);
        p->recorder().printableHeight = 7201;
        open(form);
        if (hint.isEmpty()) {
            QVERIFY(!fixedSpec(*w).carrier.roles.heightHint);
            for (QLabel *l : w->findChildren<QLabel *>())
                QVERIFY2(!l->text().contains("面单高度"), qPrintable(l->text()));
            return;
        }
        QCOMPARE(w->findChild<QLabel *>(hint)->text(), QString("13.52"));
        QCOMPARE(w->findChild<QLabel *>(paper)->text(), paperText);
        // Every activation computes it again.
        p->recorder().printableHeight = 15840;
        roundTripItemPicker();
        QCOMPARE(w->findChild<QLabel *>(hint)->text(), QString("29.74"));
    }

    // ---- bad input ----

    // An empty customer table fills no recipient and breaks nothing: the window
    // opens, searches, refreshes and prints its sender.
    void noCustomers_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : {"cces", "qykd", "fkdwl", "dtkd", "ztky"})
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    void noCustomers()
    {
        QFETCH(QString, form);
        QVERIFY(seedCustomers(folder(), {}));
        open(form);
        QCOMPARE(w->text("Text25"), QString());
        QCOMPARE(w->text("Text2"), QString());
        click(*w, QString::fromLatin1(fixedSpec(*w).lookup.refreshButton));
        p->scripted().answers.push_back(MsgResult::No);
        enter(*w, QString::fromLatin1(fixedSpec(*w).lookup.searchBox), "x");
        click(*w, "Command5");
        QCOMPARE(w->text("Text25"), QString());
        const QList<PrintRecord> texts = printOnce();
        QVERIFY(p->recorder().findText(kSender.gsmc));
        QVERIFY(!texts.isEmpty());
    }

    // ---- the main window's buttons ----

    void mainWindowButtonsOpenTheWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("windowTitle");
        QTest::newRow("国通快递") << "Command35" << "国通快递" << "cces" << "希伊艾斯";
        QTest::newRow("全一快递") << "Command12" << "全一快递" << "qykd" << "中外运全一";
        QTest::newRow("飞康达物流") << "Command42" << "飞康达物流" << "fkdwl" << "飞康达";
        QTest::newRow("大田快递") << "Command13" << "大田快递" << "dtkd" << "大田快递";
        QTest::newRow("中铁快运") << "Command33" << "中铁快运" << "ztky" << "中铁快运";
    }
    void mainWindowButtonsOpenTheWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, form);
        QFETCH(QString, windowTitle);
        zbd main(*p, WindowRegistry::program());
        main.show();
        QString seen, firstCustomer;
        p->modalScript().actions.push_back([&](QDialog *d) {
            seen = d->windowTitle();
            if (auto *f = qobject_cast<FormWindow *>(d))
                firstCustomer = f->text("Text25");
        });
        QAbstractButton *b = main.button(button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(p->modalScript().opened, QStringList{form});
        QCOMPARE(seen, windowTitle);
        QCOMPARE(firstCustomer, kCustomers[0].gsmc);
    }
};

QTEST_MAIN(TestMembersWindows)
#include "test_members_windows.moc"
