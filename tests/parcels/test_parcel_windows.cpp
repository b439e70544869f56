#include "parcelfixture.h"
#include "app/zbd.h"
#include "program/programwindows.h"
#include <QAction>

using namespace mq;
using namespace mq::test;

// The parcel forms' own parts: the tick pairs with their focus and defaults, the
// insured-amount guard, the signature options, the two-line recipient address,
// the phone lines and "电话处填写手机(&T)", the pickers under each form's tag.
class TestParcelWindows : public WindowTest {
    Q_OBJECT

public:
    TestParcelWindows() : WindowTest(seedParcelRecords, registerParcelWindows) {}

    QStringList texts(const QStringList &boxes) const
    {
        QStringList t;
        for (const QString &b : boxes)
            t << w->text(b);
        return t;
    }

    QStringList checked() const
    {
        QStringList c;
        for (const char *n : {"Check1", "Check2", "Check3", "Check4"})
            if (isChecked(*w, n))
                c << n;
        return c;
    }

    void roundTripItemPicker()
    {
        p->modalScript().actions.push_back(confirmItemName(QStringLiteral("文件"), QStringLiteral("Text26")));
        click(*w, "Command6");
        settle();
    }

    static void bothForms()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("gnkdbg") << "gnkdbg";
        QTest::newRow("gnptbg") << "gnptbg";
    }

private slots:
    // Each pair has exactly one box ticked; the marks and the focus follow the box
    // that ends ticked (the undeliverable pair leaves it on the box clicked). "picker" is a round trip through the item-name picker.
    void tickPairs_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("marks"); // Text32 Text33 Text35 Text36
        QTest::addColumn<QString>("focus");
        const QString t = "√", b = " ";
        for (const char *form : {"gnkdbg", "gnptbg"}) {
            const QString f = QString::fromLatin1(form);
            QTest::newRow(qPrintable(f + " opening")) << f << QStringList{} << QStringList{"Check1", "Check3"}
                                                     << QStringList{t, b, t, b} << "Text21";
            QTest::newRow(qPrintable(f + " ticks 否")) << f << QStringList{"Check2"}
                                                      << QStringList{"Check2", "Check3"} << QStringList{b, t, t, b}
                                                      << "Command3";
            QTest::newRow(qPrintable(f + " unticks 是")) << f << QStringList{"Check1"}
                                                        << QStringList{"Check2", "Check3"} << QStringList{b, t, t, b}
                                                        << "Command3";
            QTest::newRow(qPrintable(f + " ticks 是 again")) << f << QStringList{"Check2", "Check1"}
                                                            << QStringList{"Check1", "Check3"}
                                                            << QStringList{t, b, t, b} << "Text34";
            QTest::newRow(qPrintable(f + " unticks 否")) << f << QStringList{"Check2", "Check2"}
                                                        << QStringList{"Check1", "Check3"}
                                                        << QStringList{t, b, t, b} << "Text34";
            QTest::newRow(qPrintable(f + " ticks 抛弃处理")) << f << QStringList{"Check4"}
                                                            << QStringList{"Check1", "Check4"}
                                                            << QStringList{t, b, b, t} << "Check4";
            QTest::newRow(qPrintable(f + " unticks 退还寄件人")) << f << QStringList{"Check3"}
                                                                << QStringList{"Check1", "Check4"}
                                                                << QStringList{t, b, b, t} << "Check3";
            // Every activation puts both pairs back to "是" and "退还寄件人".
            QTest::newRow(qPrintable(f + " picker resets")) << f << QStringList{"Check2", "Check4", "picker"}
                                                           << QStringList{"Check1", "Check3"}
                                                           << QStringList{t, b, t, b} << "Text21";
        }
    }
    void tickPairs()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, marks);
        QFETCH(QString, focus);
        open(form);
        for (const QString &s : steps) {
            if (s == QLatin1String("picker"))
                roundTripItemPicker();
            else
                press(s);
        }
        QCOMPARE(checked(), ticked);
        QCOMPARE(texts({"Text32", "Text33", "Text35", "Text36"}), marks);
        QCOMPARE(focusName(*w), focus);
    }

    // "是" with an empty amount (blanks count as empty) asks for it and prints
    // nothing; with an amount, or with "否", the form prints.
    void insuredAmountGuard_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("notInsured");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("prints");
        for (const char *form : {"gnkdbg", "gnptbg"}) {
            const QString f = QString::fromLatin1(form);
            QTest::newRow(qPrintable(f + " 是, empty")) << f << false << "" << false;
            QTest::newRow(qPrintable(f + " 是, blanks")) << f << false << "   " << false;
            QTest::newRow(qPrintable(f + " 是, 500")) << f << false << "500" << true;
            QTest::newRow(qPrintable(f + " 否, empty")) << f << true << "" << true;
        }
    }
    void insuredAmountGuard()
    {
        QFETCH(QString, form);
        QFETCH(bool, notInsured);
        QFETCH(QString, amount);
        QFETCH(bool, prints);
        open(form);
        if (notInsured)
            press("Check2");
        type(*w, "Text34", amount);
        const QList<PrintRecord> texts = printWith("Command3");
        if (prints) {
            QCOMPARE(texts.size() > 20, true);
            QVERIFY(p->scripted().shown.isEmpty());
            return;
        }
        QVERIFY(texts.isEmpty());
        QCOMPARE(countRecords(p->recorder(), PrintRecord::JobStart), 0);
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = p->scripted().last()->message;
        QCOMPARE(m.text, QString("请输入保价金额"));
        QCOMPARE(m.title, QString("打印"));
        QCOMPARE(m.icon, MsgIcon::None);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(focusName(*w), QString("Text34"));
    }

    // "不打印签字" empties the signature and keeps it empty after a picker; "打印签字"
    // puts the sender contact back. Neither option holds the dot at first.
    void signatureOptions_data() { bothForms(); }
    void signatureOptions()
    {
        QFETCH(QString, form);
        open(form);
        QVERIFY(!isChecked(*w, "Option5") && !isChecked(*w, "Option6"));
        QCOMPARE(w->text("Text37"), QString("王五"));
        press("Option6");
        QCOMPARE(w->text("Text37"), QString());
        roundTripItemPicker();
        QVERIFY(isChecked(*w, "Option6"));
        QCOMPARE(w->text("Text37"), QString());
        QCOMPARE(w->text("Text26"), QString("文件"));
        p->modalScript().actions.push_back(confirmCompany(QStringLiteral("北京")));
        click(*w, "Command2");
        settle();
        QCOMPARE(w->text("Text37"), QString());
        press("Option5");
        QCOMPARE(w->text("Text37"), QString("王五"));
        // The box stays editable and prints what it holds.
        type(*w, "Text37", "Li");
        QCOMPARE(printedTexts(p->recorder()).contains("Li"), false);
        printWith("Command3");
    }

    // An address of more than 19 characters goes on two lines, also right after the
    // window opens; 19 characters stay on one line with the second hidden.
    void addressSplitAtNineteen_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        const QString nineteen = QStringLiteral("浙江省杭州市西湖区文三路一二三号穆桥大");
        for (const char *form : {"gnkdbg", "gnptbg"}) {
            const QString f = QString::fromLatin1(form);
            QTest::newRow(qPrintable(f + " 19")) << f << nineteen << nineteen << "";
            QTest::newRow(qPrintable(f + " 20")) << f << nineteen + "厦" << nineteen << "厦";
            QTest::newRow(qPrintable(f + " 25")) << f << nineteen + "厦五楼五零一" << nineteen << "厦五楼五零一";
        }
    }
    void addressSplitAtNineteen()
    {
        QFETCH(QString, form);
        QFETCH(QString, address);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QVERIFY(setFirstCustomerField(folder(), "dzh", address));
        open(form);
        QCOMPARE(w->text("Text2"), line1);
        QCOMPARE(w->text("Text38"), line2);
        QCOMPARE(w->box("Text38")->isVisible(), !line2.isEmpty());
        // Another customer with a short address hides the second line again.
        gridOf(*w)->clickRow(1);
        QCOMPARE(w->text("Text2"), QString("海淀路 5 号"));
        QCOMPARE(w->text("Text38"), QString());
        QVERIFY(!w->box("Text38")->isVisible());
    }

    // Phone lines join with "--"; "电话处填写手机(&T)" puts the mobile in until the
    // next activation.
    void phoneLinesAndMobile_data() { bothForms(); }
    void phoneLinesAndMobile()
    {
        QFETCH(QString, form);
        open(form);
        QCOMPARE(w->text("Text28"), QString("0571--88886666"));
        QCOMPARE(w->text("Text29"), QString("021--55554444"));
        click(*w, "Command1");
        QCOMPARE(w->text("Text29"), QString("13700001111"));
        QVERIFY(printedTexts(p->recorder()).isEmpty());
        press("Check2");
        QVERIFY(printWith("Command3").size() > 20);
        QVERIFY(printedTexts(p->recorder()).contains("13700001111"));
        roundTripItemPicker();
        QCOMPARE(w->text("Text29"), QString("021--55554444"));
        // A customer without an area code keeps the separator.
        gridOf(*w)->clickRow(2);
        QCOMPARE(w->text("Text29"), QString("--33332222"));
    }

    // The lookup paths: a search moves to the item name; nothing found answered No
    // shows the first customer and moves to "退出(&X)"; "刷新(&R)" and Yes keep the
    // boxes and empty the search box.
    void lookupPaths_data() { bothForms(); }
    void lookupPaths()
    {
        QFETCH(QString, form);
        open(form);
        enter(*w, "Text21", "大学");
        click(*w, "Command5");
        QCOMPARE(w->text("Text25"), QString("北京大学出版社"));
        QCOMPARE(w->text("Text29"), QString("010--62750000"));
        QCOMPARE(focusName(*w), QString("Text26"));

        type(*w, "Text21", "mq");
        click(*w, "Command8");
        QCOMPARE(w->text("Text25"), QString("穆桥软件"));

        click(*w, "Command4");
        QCOMPARE(w->text("Text21"), QString());
        QCOMPARE(w->text("Text25"), QString("穆桥软件"));
        QCOMPARE(gridOf(*w)->model()->rowCount(), 3);

        p->scripted().answers.push_back(MsgResult::Yes);
        enter(*w, "Text21", "无此公司");
        click(*w, "Command5");
        QCOMPARE(p->scripted().last()->message.text, QString("没有查询到客户，是否重新查询？"));
        QCOMPARE(w->text("Text25"), QString("穆桥软件"));
        QCOMPARE(w->text("Text21"), QString());

        p->scripted().answers.push_back(MsgResult::No);
        enter(*w, "Text21", "无此公司");
        click(*w, "Command8");
        QCOMPARE(w->text("Text25"), QString("上海远方贸易"));
        QCOMPARE(focusName(*w), QString("Command7"));

        // An empty search box asks for a name.
        w->setText("Text21", QString());
        click(*w, "Command5");
        QCOMPARE(p->scripted().last()->message.text, QString("请输入公司名称"));
        QCOMPARE(p->scripted().last()->message.title, QString("信息提示"));
    }

    // Each form writes its own tag into the pickers; what they write back lands in
    // that form. Picking the company already picked refills the boxes.
    void pickersUnderOwnTag_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("tag");
        QTest::newRow("gnkdbg") << "gnkdbg" << "国内快递包裹";
        QTest::newRow("gnptbg") << "gnptbg" << "国内普通包裹";
    }
    void pickersUnderOwnTag()
    {
        QFETCH(QString, form);
        QFETCH(QString, tag);
        open(form);
        QString seen;
        p->modalScript().actions.push_back(confirmCompany(QStringLiteral("北京大学"), &seen));
        click(*w, "Command2");
        settle();
        QCOMPARE(seen, tag);
        QCOMPARE(w->text("Text25"), QString("北京大学出版社"));
        QCOMPARE(w->text("Text29"), QString("010--62750000"));
        QCOMPARE(focusName(*w), QString("Text21"));

        gridOf(*w)->clickRow(0); // the only customer listed: the same one
        w->setText("Text23", QString("改"));
        p->modalScript().actions.push_back(confirmCompany(QStringLiteral("北京大学")));
        click(*w, "Command2");
        settle();
        QCOMPARE(w->text("Text23"), QString("钱七"));

        p->modalScript().actions.push_back([&seen](QDialog *d) {
            seen = static_cast<FakePicker *>(d)->tag();
            callingWindow(d)->writeBox(QStringLiteral("Text26"), QStringLiteral("书"));
            d->accept();
        });
        click(*w, "Command6");
        settle();
        QCOMPARE(seen, tag);
        QCOMPARE(w->text("Text26"), QString("书"));
    }

    // Enter moves along the chain and presses nothing.
    void enterChain_data() { bothForms(); }
    void enterChain()
    {
        QFETCH(QString, form);
        open(form);
        const struct {
            const char *from, *to;
        } chain[] = {{"Text21", "Command8"}, {"Text26", "Text27"}, {"Text27", "Text34"}, {"Text34", "Command3"}};
        for (const auto &c : chain) {
            w->box(c.from)->setFocus();
            QTest::keyClick(w->box(c.from), Qt::Key_Return);
            QCOMPARE(focusName(*w), QString(c.to));
        }
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(p->recorder().records.isEmpty());
    }

    // The printable height at every activation, in twips / 532.57.
    void heightHint_data() { bothForms(); }
    void heightHint()
    {
        QFETCH(QString, form);
        p->recorder().printableHeight = 7201;
        open(form);
        QCOMPARE(w->text("Label27"), QString("13.52"));
        QCOMPARE(w->text("Label26"), QString("本面单高度为12.7厘米，您系统的面单高度为"));
        p->recorder().printableHeight = 6763.64;
        roundTripItemPicker();
        QCOMPARE(w->text("Label27"), QString("12.70"));
    }

    // The main window opens both forms from their buttons, and the letter from
    // "【客户设置】" > "发票签收单".
    void mainWindowEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("快递包裹") << "Command16" << "gnkdbg" << "国内快递包裹";
        QTest::newRow("普通包裹") << "Command32" << "gnptbg" << "国内普通包裹";
        QTest::newRow("发票签收单") << "khszc6" << "fpqsd" << "发票签收单";
    }
    void mainWindowEntries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        registerProgramWindows(WindowRegistry::program());
        zbd main(*p, WindowRegistry::program());
        main.show();
        QString seen;
        p->modalScript().actions.push_back([&](QDialog *d) { seen = d->windowTitle(); });
        if (QPushButton *b = main.button(entry)) {
            QVERIFY(b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            QAction *a = main.menuEntry(entry);
            QVERIFY2(a && a->isEnabled(), qPrintable(entry));
            a->trigger();
        }
        QCOMPARE(p->modalScript().opened, QStringList{form});
        QCOMPARE(seen, caption);
    }
};

QTEST_MAIN(TestParcelWindows)
#include "test_parcel_windows.moc"
