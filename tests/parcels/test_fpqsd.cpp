#include "parcelfixture.h"
#include "printing/numberrule.h"
#include "waybill/core/offpagequestion.h"

using namespace mq;
using namespace mq::test;

namespace {

// One printed item of the letter: its text (a fixed text, or the box named), its
// place in twips before the print adjustment, its size.
struct LetterItem {
    const char *text;
    double x, y, size;
};

// The letter as it prints, the boxes filled as the test fills them.
const LetterItem kLetter[] = {
    {"发票签收单", 3579, 1000, 15},
    {"广州南方科技", 1579, 1960, 12},
    {"现我公司邮寄", 1340, 2360, 12},
    {"增值税", 2840, 2360, 12},
    {"发票", 3840, 2360, 12},
    {"3", 4440, 2360, 12},
    {"份，", 4840, 2360, 12},
    {"共", 5200, 2360, 12},
    {"2", 5540, 2360, 12},
    {"联；", 5840, 2360, 12},
    {"号码为：", 1040, 2760, 12},
    {"No.0001-0003", 2040, 2760, 12},
    {"合计金额：", 1040, 3160, 12},
    {"壹仟零壹元整", 2240, 3160, 12},
    {"请收到后签收，发回传真，多谢合作。", 1040, 3560, 12},
    {"签收  人：", 5040, 4560, 12},
    {"签收日期：", 5040, 5060, 12},
    {"发件单位：", 1040, 6360, 12},
    {"穆桥贸易", 2140, 6360, 12},
    {"电话号码：", 1040, 6760, 12},
    {"0571--87654321", 2140, 6760, 12},
    {"传真：", 4040, 6760, 12},
    {"87654322", 4740, 6760, 12},
    {"单位地址：", 1040, 7160, 12},
    {"莫干山路 9 号", 2140, 7160, 12},
    {"邮编：", 1040, 7560, 11},
    {"3", 1840, 7560, 11},
    {"1", 2140, 7560, 11},
    {"0", 2440, 7560, 11},
    {"0", 2740, 7560, 11},
    {"0", 3040, 7560, 11},
    {"5", 3340, 7560, 11},
};

} // namespace

// The invoice receipt letter: the second database, the addressee through the
// lookup and the picker, the mirrored boxes, the capitals, one letter per job.
class TestFpqsd : public WindowTest {
    Q_OBJECT

public:
    TestFpqsd() : WindowTest(seedParcelRecords, registerParcelWindows) {}

    void openLetter(const SecondDatabase &data = kSecond)
    {
        QVERIFY(seedSecondDatabase(folder(), data));
        open("fpqsd");
    }

    QStringList gridNames()
    {
        QStringList names;
        for (int r = 0; r < gridOf(*w)->model()->rowCount(); ++r)
            names << gridOf(*w)->model()->index(r, 0).data().toString();
        return names;
    }

    void fillLetter()
    {
        press("Option1");
        type(*w, "Text19", "3");
        type(*w, "Text20", "2");
        type(*w, "Text23", "No.0001-0003");
        type(*w, "Text4", "1001");
    }

private slots:
    // A fresh letter: the first customer and sender of the second database, the
    // sender's phone joined with "--", nothing typed yet.
    void opensOnTheSecondDatabase()
    {
        openLetter();
        QCOMPARE(gridNames(), (QStringList{"广州南方科技", "北京大学出版社", "北京大学印刷厂"}));
        QCOMPARE(w->text("Text25"), QString("广州南方科技"));
        QCOMPARE(w->text("Text3"), QString("穆桥贸易"));
        QCOMPARE(w->text("Text28"), QString("0571--87654321"));
        QCOMPARE(w->text("Text27"), QString("87654322"));
        QCOMPARE(w->text("Text30"), QString("莫干山路 9 号"));
        QStringList digits;
        for (const char *b : {"Text9", "Text10", "Text11", "Text12", "Text13", "Text26"})
            digits << w->text(b);
        QCOMPARE(digits.join(""), QString("310005"));
        for (const char *b : {"Text2", "Text15", "Text16", "Text17", "Text18", "Text4"})
            QCOMPARE(w->text(b), QString());
        QVERIFY(!isChecked(*w, "Option1") && !isChecked(*w, "Option2"));
        QCOMPARE(focusName(*w), QString("Text21"));
    }

    void invoiceKind_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("kind");
        QTest::newRow("增值税") << "Option1" << "增值税";
        QTest::newRow("普通") << "Option2" << "普通";
    }
    void invoiceKind()
    {
        QFETCH(QString, option);
        QFETCH(QString, kind);
        openLetter();
        press(option);
        QCOMPARE(w->text("Text2"), kind);
        QCOMPARE(focusName(*w), QString("Text19"));
    }

    // The input panel writes the letter on every change; a letter box typed into
    // keeps its text until its input box changes again.
    void inputPanelMirrorsIntoTheLetter_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("letter");
        QTest::newRow("份") << "Text19" << "Text15";
        QTest::newRow("联") << "Text20" << "Text16";
        QTest::newRow("号码") << "Text23" << "Text17";
    }
    void inputPanelMirrorsIntoTheLetter()
    {
        QFETCH(QString, input);
        QFETCH(QString, letter);
        openLetter();
        type(*w, input, "12");
        QCOMPARE(w->text(letter), QString("12"));
        type(*w, letter, "9");
        QCOMPARE(w->text(letter), QString("9"));
        type(*w, input, "123");
        QCOMPARE(w->text(letter), QString("123"));
        w->box(input)->clear();
        QCOMPARE(w->text(letter), QString());
    }

    // The amount in capitals follows each change of the amount box.
    void capitalsFollowTheAmount()
    {
        openLetter();
        QStringList shown;
        for (const char *key : {"1", "0", "0"}) {
            QTest::keyClicks(w->box("Text4"), key);
            shown << w->text("Text18");
        }
        QCOMPARE(shown, (QStringList{"壹元整", "壹拾元整", "壹佰元整"}));
        w->box("Text4")->clear();
        QCOMPARE(w->text("Text18"), QString("整"));
        // What is no amount has no capitals, never those of another amount.
        type(*w, "Text4", "1,000");
        QCOMPARE(w->text("Text18"), QString());
        enter(*w, "Text4", "１０００");
        QCOMPARE(w->text("Text18"), QString("壹仟元整"));
    }

    // All 32 items in order, moved by the second database's print adjustment (its
    // vertical offset to the even neighbour), then the end of the document.
    void printsTheLetter_data()
    {
        QTest::addColumn<QString>("offsetX");
        QTest::addColumn<QString>("offsetY");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("none") << "0" << "0" << 0.0 << 0.0;
        QTest::newRow("12.5") << "12.5" << "12.5" << 12.5 << 12.0;
        QTest::newRow("13.5") << "-7" << "13.5" << -7.0 << 14.0;
        QTest::newRow("no number") << "x" << "y" << 0.0 << 0.0;
    }
    void printsTheLetter()
    {
        QFETCH(QString, offsetX);
        QFETCH(QString, offsetY);
        QFETCH(double, dx);
        QFETCH(double, dy);
        SecondDatabase data = kSecond;
        data.offsetX = offsetX;
        data.offsetY = offsetY;
        QVERIFY(seedAdjustment(folder(), "500", "500")); // the main database's is not used
        openLetter(data);
        fillLetter();
        const QString face = p->printer().fontName();
        const QList<PrintRecord> texts = printWith("Command3");
        QCOMPARE(texts.size(), int(std::size(kLetter)));
        for (int i = 0; i < texts.size(); ++i) {
            const LetterItem &e = kLetter[i];
            const PrintRecord &r = texts[i];
            const QString where = QStringLiteral("item %1 %2").arg(i + 1).arg(QString::fromUtf8(e.text));
            QVERIFY2(r.text == QString::fromUtf8(e.text), qPrintable(where + " printed " + r.text));
            QVERIFY2(qFuzzyCompare(r.x + 1, e.x + dx + 1), qPrintable(where + " x " + QString::number(r.x)));
            QVERIFY2(qFuzzyCompare(r.y + 1, e.y + dy + 1), qPrintable(where + " y " + QString::number(r.y)));
            QVERIFY2(r.fontSize == e.size, qPrintable(where));
            QCOMPARE(r.fontName, face);
        }
        // One page, then the end of the document: each letter is a job of its own.
        QCOMPARE(countRecords(p->recorder(), PrintRecord::JobStart), 1);
        QCOMPARE(countRecords(p->recorder(), PrintRecord::PageStart), 1);
        QCOMPARE(countRecords(p->recorder(), PrintRecord::JobEnd), 1);
        QVERIFY(!p->printer().jobOpen());
        printWith("Command3");
        QCOMPARE(countRecords(p->recorder(), PrintRecord::JobEnd), 1);
        QVERIFY(!p->printer().jobOpen());
    }

    // A letter with items off the page asks as every other window asks, with its
    // answers "仍然打印" and "不打印" (the letter's page moves only by the second
    // database's print adjustment, which no window of the program sets, so no
    // setting is offered), never 是/否; the default prints nothing.
    void offThePageAsksAsEveryWindow_data()
    {
        QTest::addColumn<QString>("offsetX"); // the second database's, in twips
        QTest::addColumn<QString>("numbers"); // the invoice numbers typed
        QTest::addColumn<QString>("why");
        QTest::newRow("pushed off by the adjustment") << "12540" << "No.1" << "位置在纸张以外";
        QTest::newRow("too long") << "0" << QString(120, QLatin1Char('8')) << "文字太长，从这里到可打印范围的边上只放得下 ";
    }
    void offThePageAsksAsEveryWindow()
    {
        QFETCH(QString, offsetX);
        QFETCH(QString, numbers);
        QFETCH(QString, why);
        SecondDatabase data = kSecond;
        data.offsetX = offsetX;
        openLetter(data);
        fillLetter();
        enter(*w, "Text23", numbers);
        p->scripted().choices.clear();
        QVERIFY(printWith("Command3").isEmpty());
        QCOMPARE(p->scripted().choices.size(), 1);
        const Choice &asked = p->scripted().choices.last().choice;
        QVERIFY2(asked.text.contains(why), qPrintable(asked.text));
        QVERIFY2(asked.text.endsWith(QStringLiteral("仍要打印吗？")), qPrintable(asked.text));
        QCOMPARE(asked.buttons, OffPageQuestion::buttonsWithoutSetting());
        QCOMPARE(asked.defaultButton, 1);
        QCOMPARE(asked.escapeButton, 1);
        // "仍然打印" prints it as it is.
        p->scripted().choiceAnswers.push_back(QStringLiteral("仍然打印"));
        QVERIFY(!printWith("Command3").isEmpty());
    }

    // A fresh letter prints nothing between "现我公司邮寄" and "发票", and an emptied
    // amount prints "整".
    void freshLetterAndEmptiedAmount()
    {
        openLetter();
        type(*w, "Text4", "5");
        w->box("Text4")->clear();
        const QStringList printed = [&] {
            printWith("Command3");
            return printedTexts(p->recorder());
        }();
        const int sent = printed.indexOf("现我公司邮寄");
        QCOMPARE(printed.at(sent + 1), QString("发票"));
        QCOMPARE(printed.at(printed.indexOf("合计金额：") + 1), QString("整"));
    }

    // An amount without capitals (out of range, over two decimals, not a number)
    // is refused at print: a message naming the box and the range, the focus to the
    // amount, nothing printed.
    void amountOutOfRangePrintsNothing_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::newRow("negative") << "-1";
        QTest::newRow("a hundred million") << "100000000";
        QTest::newRow("three decimals") << "1.005";
        QTest::newRow("text after the number") << "12abc";
        QTest::newRow("no number") << "abc";
    }
    void amountOutOfRangePrintsNothing()
    {
        QFETCH(QString, amount);
        openLetter();
        type(*w, "Text4", amount);
        w->box("Text19")->setFocus();
        QVERIFY(printWith("Command3").isEmpty());
        QCOMPARE(countRecords(p->recorder(), PrintRecord::JobStart), 0);
        QCOMPARE(p->scripted().shown.size(), 1);
        // The one number rule's refusal, naming the box as the panel shows it.
        QCOMPARE(p->scripted().last()->message.text, numberRefusal("请输入小写金额", moneyAmount));
        QCOMPARE(p->scripted().last()->message.title, QString("信息提示"));
        QCOMPARE(focusName(*w), QString("Text4"));
    }

    // A company picked from the main database lists the second database's customers
    // whose names begin with it; the first of them is the addressee.
    void pickedCompany()
    {
        openLetter();
        QString tag;
        p->modalScript().actions.push_back(confirmCompany(QStringLiteral("北京大学"), &tag));
        click(*w, "Command2");
        settle();
        QCOMPARE(tag, QString("发票签收单"));
        QCOMPARE(p->modalScript().opened, QStringList{"xzgsmc"});
        QCOMPARE(gridNames(), (QStringList{"北京大学出版社", "北京大学印刷厂"}));
        QCOMPARE(w->text("Text25"), QString("北京大学出版社"));
        QCOMPARE(focusName(*w), QString("Text21"));

        // The addressee stays through an activation, also on the second row.
        gridOf(*w)->clickRow(1);
        QCOMPARE(w->text("Text25"), QString("北京大学印刷厂"));
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, "Command2");
        settle();
        QCOMPARE(w->text("Text25"), QString("北京大学印刷厂"));
        QCOMPARE(gridNames(), (QStringList{"北京大学出版社", "北京大学印刷厂"}));
    }

    // A picked name no customer of the second database bears keeps the addressee,
    // lists every customer and asks the no-hit question.
    void pickedNameAbsentFromTheSecondDatabase_data()
    {
        QTest::addColumn<bool>("again");
        QTest::addColumn<QString>("addressee");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Yes") << true << "北京大学出版社" << "Text21";
        QTest::newRow("No") << false << "广州南方科技" << "Command7";
    }
    void pickedNameAbsentFromTheSecondDatabase()
    {
        QFETCH(bool, again);
        QFETCH(QString, addressee);
        QFETCH(QString, focus);
        openLetter();
        gridOf(*w)->clickRow(1);
        p->scripted().answers.push_back(again ? MsgResult::Yes : MsgResult::No);
        p->modalScript().actions.push_back(confirmCompany(QStringLiteral("上海远方贸易")));
        click(*w, "Command2");
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().last()->message.text, QString("没有查询到客户，是否重新查询？"));
        QCOMPARE(p->scripted().last()->message.title, QString("客户查询"));
        QCOMPARE(gridNames().size(), 3);
        QCOMPARE(w->text("Text25"), addressee);
        QCOMPARE(focusName(*w), focus);
        settle(); // the activation after the picker keeps the addressee
        QCOMPARE(w->text("Text25"), addressee);
    }

    // Searches and "刷新(&R)" on the second database's customers.
    void searchesAndRefresh()
    {
        openLetter();
        enter(*w, "Text21", "印刷");
        click(*w, "Command5");
        QCOMPARE(w->text("Text25"), QString("北京大学印刷厂"));
        QCOMPARE(focusName(*w), QString("Text19"));
        type(*w, "Text21", "bjdxcbs");
        click(*w, "Command1");
        QCOMPARE(w->text("Text25"), QString("北京大学出版社"));
        click(*w, "Command4");
        QCOMPARE(w->text("Text21"), QString());
        QCOMPARE(gridNames().size(), 3);
        QCOMPARE(w->text("Text25"), QString("北京大学出版社"));
        QCOMPARE(focusName(*w), QString("Text21"));
        // Blanks are text: every customer, the first the addressee.
        type(*w, "Text21", "  ");
        click(*w, "Command5");
        QCOMPARE(w->text("Text25"), QString("广州南方科技"));
        // A main-database customer is not found here.
        p->scripted().answers.push_back(MsgResult::No);
        enter(*w, "Text21", "上海远方");
        click(*w, "Command5");
        QCOMPARE(p->scripted().last()->message.text, QString("没有查询到客户，是否重新查询？"));
        QCOMPARE(focusName(*w), QString("Command7"));
    }

    // A second database without customers: the letter opens with the sender and no
    // addressee, and prints.
    void noCustomerFillsNothing()
    {
        SecondDatabase data = kSecond;
        data.customers.clear();
        openLetter(data);
        QCOMPARE(w->text("Text25"), QString());
        QCOMPARE(w->text("Text3"), QString("穆桥贸易"));
        QVERIFY(printWith("Command3").size() > 20);
    }

    // Enter moves along the input panel and the sender's lines.
    void enterChain()
    {
        openLetter();
        const struct {
            const char *from, *to;
        } chain[] = {{"Text21", "Command1"}, {"Text19", "Text20"}, {"Text20", "Text23"}, {"Text23", "Text4"},
                     {"Text4", "Command3"},  {"Text26", "Text27"}, {"Text27", "Command3"}};
        for (const auto &c : chain) {
            w->box(c.from)->setFocus();
            QTest::keyClick(w->box(c.from), Qt::Key_Return);
            QCOMPARE(focusName(*w), QString(c.to));
        }
        QVERIFY(p->recorder().records.isEmpty());
    }

    // "调用计算器" starts the calculator as the main window's "计算器" does.
    void calculator()
    {
        openLetter();
        click(*w, "Command6");
        QCOMPARE(p->recordedShell().calculators, 1);
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(TestFpqsd)
#include "test_fpqsd.moc"
