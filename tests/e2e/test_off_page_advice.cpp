#include "app/dyjsz.h"
#include "printing/textrules.h"
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include "waybill/core/printrunready.h"
#include <QRegularExpression>
#include <QLineEdit>
#include <QTabWidget>

using namespace mq;
using namespace mq::test;

namespace {

void addSettingsWindow(WindowRegistry &registry)
{
    registry.add<dyjsz>(QStringLiteral("dyjsz"));
}

// The value the question asks to type into `box` ("“整体 左右”改为 -12"), as typed.
QString askedValue(const QString &question, const QString &box)
{
    const QRegularExpression re(QStringLiteral("“%1”改为 (-?[0-9.]+)").arg(QRegularExpression::escape(box)));
    return re.match(question).captured(1);
}

QWidget *currentPage(FormWindow &w)
{
    auto *tabs = w.findChild<QTabWidget *>();
    return tabs ? tabs->currentWidget() : nullptr;
}

} // namespace

// A waybill whose lines leave the printable area offers to open the setting its
// question names, over the waybill: the window's own settings tab, or "普通打印设置"
// as a window of its own, with the boxes open to change. Once saved there, the
// waybill is back as typed and prints without a question, moved as asked.
class TestOffPageAdvice : public WindowTest {
    Q_OBJECT

public:
    TestOffPageAdvice() : WindowTest(seedWaybillRecords, addSettingsWindow) {}

private:
    // Prints the waybill with the window's print button; the question is answered
    // "修改设置" where `change` is given (it then does what the user does there).
    static constexpr const char *kAsked = "仍要打印吗？";

private slots:
    // 申通快递 moves its page only by the program-wide adjustment: the question
    // says how many other windows move with it and opens "普通打印设置" over the
    // waybill; saving there closes it and the waybill prints moved.
    void theProgramWideSettingOpensOverTheWaybill()
    {
        open("stkd");
        enter(*w, "Text24", "139");
        const QHash<QString, PrintRecord> before = printByBox();
        QVERIFY(p->scripted().lastTold(kAsked).isEmpty());

        // The mobile starts in the border: a move of the page prints it whole.
        p->recorder().margins = QMarginsF(0, 0, 2000, 0);
        p->scripted().choiceAnswers.push_back(OffPageQuestion::openButton());
        bool editable = false;
        QString typed;
        p->modalScript().actions.push_back([&](QDialog *d) {
            auto &settings = static_cast<FormWindow &>(*d);
            editable = !settings.box(QStringLiteral("Text4"))->isReadOnly();
            typed = askedValue(p->scripted().lastTold(kAsked), QStringLiteral("打印内容左右移动"));
            enter(settings, QStringLiteral("Text4"), typed);
            click(settings, QStringLiteral("Command4")); // 保存
            QVERIFY(!d->isVisible());                    // and back to the waybill
        });
        QVERIFY(printOnce().isEmpty());
        const QString asked = p->scripted().lastTold(kAsked);
        QVERIFY2(asked.contains(QStringLiteral("请在主窗口的“普通打印设置”中按“修改”，把“打印内容左右移动”改为 -")),
                 qPrintable(asked));
        QVERIFY2(asked.contains(QStringLiteral("这个设置是整个程序的：另外 30 个窗口打印的内容也会向左移 ")),
                 qPrintable(asked));
        QVERIFY2(asked.contains(QStringLiteral("按“修改设置”就在这里打开主窗口的“普通打印设置”")), qPrintable(asked));
        QCOMPARE(p->modalScript().opened, QStringList{QStringLiteral("dyjsz")});
        QVERIFY(editable);
        QVERIFY(typed.toInt() < 0);
        QCOMPARE(w->text(QStringLiteral("Text24")), QStringLiteral("139"));

        settle();
        p->scripted().told.clear();
        const QHash<QString, PrintRecord> after = printByBox();
        QVERIFY2(p->scripted().lastTold(kAsked).isEmpty(), qPrintable(p->scripted().told.join('\n')));
        QVERIFY(after.contains(QStringLiteral("Text24")));
        QCOMPARE(after[QStringLiteral("Text24")].text, QStringLiteral("139"));
        QVERIFY(qAbs(after[QStringLiteral("Text24")].x - (before[QStringLiteral("Text24")].x + typed.toInt() * 57)) <= 1);
        QCOMPARE(after[QStringLiteral("Text24")].y, before[QStringLiteral("Text24")].y);
    }

    // 天天快递 has an overall offset of its own: the question names it alone and
    // opens the window's settings tab with its boxes open; saving there brings
    // the waybill page back, as typed.
    void theWindowsOwnTabOpensAndComesBack()
    {
        open("ttkd");
        QWidget *waybillPage = currentPage(*w);
        QVERIFY(waybillPage);
        enter(*w, "Text24", "13912345678");
        p->recorder().margins = QMarginsF(0, 0, 4000, 0);
        p->scripted().choiceAnswers.push_back(OffPageQuestion::openButton());
        QVERIFY(printOnce().isEmpty());
        const QString asked = p->scripted().lastTold(kAsked);
        QVERIFY2(asked.contains(QStringLiteral("请在“天天快递打印设置”中按“修改”，把“整体 左右”改为 -")), qPrintable(asked));
        QVERIFY2(!asked.contains(QStringLiteral("整个程序")), qPrintable(asked));
        QVERIFY(p->modalScript().opened.isEmpty());
        // The settings tab in front, its boxes open.
        QVERIFY(currentPage(*w) != waybillPage);
        QVERIFY(currentPage(*w)->isAncestorOf(w->box(QStringLiteral("Text84"))));
        QVERIFY(!w->box(QStringLiteral("Text84"))->isReadOnly());

        const QString typed = askedValue(asked, QStringLiteral("整体 左右"));
        QVERIFY(typed.toInt() < 0);
        type(*w, "Text84", typed);
        click(*w, "Command13"); // 保存
        QCOMPARE(currentPage(*w), waybillPage);
        QCOMPARE(w->text(QStringLiteral("Text24")), QStringLiteral("13912345678"));

        p->scripted().told.clear();
        QVERIFY(!printOnce().isEmpty());
        QVERIFY2(p->scripted().lastTold(kAsked).isEmpty(), qPrintable(p->scripted().told.join('\n')));
    }

    // The general-purpose waybill and the envelope open their own settings tab the
    // same way, and saving there, unchanged, brings the page that was in front back.
    // The envelope's rows are those of every kind and both orientations: the move
    // says so.
    void everyOwnTabComesBack_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("save");
        QTest::addColumn<double>("border"); // twips on the right the printer cannot print on
        QTest::addColumn<QString>("alsoMoved"); // what the question says the move moves besides
        QTest::newRow("通用快递（国内）") << "tytolmgn" << "Command3" << "Command9" << 5000.0 << QString();
        // The general envelope's post-code digits move with the rows.
        QTest::newRow("通用信封") << "fivetolm" << "Command19" << "Command11" << 3000.0
                              << QStringLiteral("另外几种信封（B6、DL、ZL、C5）和纵向打印的信封也用这些设置：它们打印的内容也会向左移 ");
    }
    void everyOwnTabComesBack()
    {
        QFETCH(QString, form);
        QFETCH(QString, print);
        QFETCH(QString, save);
        QFETCH(double, border);
        QFETCH(QString, alsoMoved);
        open(form);
        QWidget *front = currentPage(*w);
        QVERIFY(front);
        p->recorder().margins = QMarginsF(0, 0, border, 0);
        p->scripted().choiceAnswers.push_back(OffPageQuestion::openButton());
        click(*w, print);
        const QString asked = p->scripted().lastTold(kAsked);
        QVERIFY(!asked.isEmpty());
        QVERIFY2(asked.contains(alsoMoved), qPrintable(asked));
        QVERIFY(p->recorder().texts().isEmpty());
        QVERIFY(currentPage(*w) != front);
        QVERIFY(currentPage(*w)->isAncestorOf(w->control(save)));
        click(*w, save);
        QCOMPARE(currentPage(*w), front);
    }

    // Opened from the question, the settings are left by "取消(&C)" as by Escape:
    // the stored values back, and straight back to the waybill as typed.
    void cancelGoesBackToTheWaybill_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("通用快递（国内）") << "tytolmgn" << "Command10";
        QTest::newRow("通用快递（国际）") << "tytolmgj" << "Command9";
    }
    void cancelGoesBackToTheWaybill()
    {
        QFETCH(QString, form);
        QFETCH(QString, cancel);
        open(form);
        QWidget *front = currentPage(*w);
        QVERIFY(front);
        enter(*w, "Text26", "茶叶");
        p->recorder().margins = QMarginsF(0, 0, 5000, 0);
        p->scripted().choiceAnswers.push_back(OffPageQuestion::openButton());
        click(*w, "Command3");
        QVERIFY(!p->scripted().lastTold(kAsked).isEmpty());
        QVERIFY(currentPage(*w) != front);
        QVERIFY(currentPage(*w)->isAncestorOf(w->control(cancel)));
        QLineEdit *first = nullptr;
        for (QLineEdit *b : currentPage(*w)->findChildren<QLineEdit *>())
            if (!b->isReadOnly() && b->isVisibleTo(w.get())) {
                first = b;
                break;
            }
        QVERIFY(first);
        const QString stored = first->text();
        first->setText(QStringLiteral("99"));
        click(*w, cancel);
        QCOMPARE(currentPage(*w), front);
        QCOMPARE(w->text(QStringLiteral("Text26")), QStringLiteral("茶叶"));
        QCOMPARE(first->text(), stored);
        QVERIFY(first->isReadOnly());
    }

    // "普通打印设置" opened from the question: "取消(&C)" closes it, back to the
    // waybill as typed, nothing saved.
    void cancelClosesTheProgramWideSetting()
    {
        open("stkd");
        enter(*w, "Text24", "139");
        p->recorder().margins = QMarginsF(0, 0, 2000, 0);
        p->scripted().choiceAnswers.push_back(OffPageQuestion::openButton());
        bool closed = false;
        p->modalScript().actions.push_back([&](QDialog *d) {
            auto &settings = static_cast<FormWindow &>(*d);
            enter(settings, QStringLiteral("Text4"), QStringLiteral("-30"));
            click(settings, QStringLiteral("Command3")); // 取消
            closed = !d->isVisible();
        });
        QVERIFY(printOnce().isEmpty());
        QCOMPARE(p->modalScript().opened, QStringList{QStringLiteral("dyjsz")});
        QVERIFY(closed);
        QCOMPARE(w->text(QStringLiteral("Text24")), QStringLiteral("139"));
        // Nothing saved: the same question again.
        p->scripted().told.clear();
        printOnce();
        QVERIFY(!p->scripted().lastTold(kAsked).isEmpty());
    }

    // 国通快递 with a four-character origin and destination (as its sample sender and
    // recipient have) on a printer with a 4.2 mm border: the cities stand near the
    // right edge, and the border is what cuts
    // them (a printer without one prints them whole). The question names the
    // border, advises the move that prints them whole, and offers to open the
    // setting; once the move is saved there, the waybill prints without a question,
    // both cities whole.
    void theBorderCutsTheCitiesAndAMoveHelps()
    {
        open("cces");
        p->recorder().margins = QMarginsF(240, 240, 240, 240);
        p->scripted().choices.clear();
        p->scripted().choiceAnswers.push_back(OffPageQuestion::openButton());
        QString typed;
        p->modalScript().actions.push_back([&](QDialog *d) {
            auto &settings = static_cast<FormWindow &>(*d);
            typed = askedValue(p->scripted().lastTold(kAsked), QStringLiteral("打印内容左右移动"));
            enter(settings, QStringLiteral("Text4"), typed);
            click(settings, QStringLiteral("Command4")); // 保存
        });
        QVERIFY(printOnce().isEmpty());
        QCOMPARE(p->scripted().choices.size(), 1);
        const Choice &asked = p->scripted().choices.last().choice;
        QVERIFY2(asked.text.contains(QStringLiteral("原因：打印机“Test Printer”的纸边有 4.2 毫米打印不到。")), qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QStringLiteral("打印机打印不到纸边，从这里到可打印范围的边上只放得下 ")), qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QStringLiteral("办法：把整页向左移 ")), qPrintable(asked.text));
        QVERIFY2(!asked.text.contains(QStringLiteral("文字太长")) && !asked.text.contains(QStringLiteral("缩短")),
                 qPrintable(asked.text));
        QCOMPARE(asked.buttons, OffPageQuestion::buttons());
        QVERIFY(typed.toInt() < 0);

        settle();
        p->scripted().told.clear();
        QStringList printed;
        for (const PrintRecord &r : printOnce())
            printed << r.text;
        QVERIFY2(p->scripted().lastTold(kAsked).isEmpty(), qPrintable(p->scripted().told.join('\n')));
        for (const QString &city : {QStringLiteral("浙江杭州"), QStringLiteral("上海黄浦")})
            QVERIFY2(printed.contains(city), qPrintable(printed.join('/')));
    }

    // The envelope in portrait keeps its post-code digits in places no setting
    // moves: the question never gives them a move, and says so plainly.
    void theEnvelopesFixedDigitsAreToldNoSettingHelps()
    {
        open("fivetolm");
        // The right third of an A4 envelope page is beyond this printer.
        p->recorder().margins = QMarginsF(0, 0, 4000, 0);
        click(*w, QStringLiteral("Command1")); // C5
        const QString asked = p->scripted().lastTold(kAsked);
        QVERIFY2(asked.contains(QStringLiteral("的位置是固定的，不随任何设置移动：没有哪个设置能让它打印在这台打印机的纸上。")),
                 qPrintable(asked));
        QVERIFY(p->recorder().texts().isEmpty());
    }

    // The envelope on a printer with a 4.2 mm border, with the sample sender
    // longer than its line from where it starts: the cure is 【本司设置】. In
    // portrait nothing a move could cure is off the page: no row is to move, and
    // the question offers no setting, only to print anyway or not. Across, a move
    // of the rows prints it whole, and the question offers it too.
    void thePortraitEnvelopeIsAdvisedNoMove_data()
    {
        QTest::addColumn<QString>("orientation"); // the option clicked on the settings tab
        QTest::addColumn<bool>("moves");
        QTest::newRow("纵向打印") << "Option4" << false;
        QTest::newRow("横向打印") << "Option3" << true;
    }
    void thePortraitEnvelopeIsAdvisedNoMove()
    {
        QFETCH(QString, orientation);
        QFETCH(bool, moves);
        open("fivetolm");
        click(*w, QStringLiteral("Command10")); // 修改
        press(orientation);
        click(*w, QStringLiteral("Command11")); // 保存
        // The sample company as an older sample sender read, longer than its line.
        enter(*w, QStringLiteral("Text25"), QStringLiteral("示例公司（请在本司设置修改）一二三四五六七八九十"));
        p->recorder().margins = QMarginsF(240, 240, 240, 240);
        p->scripted().choices.clear();
        click(*w, QStringLiteral("Command1")); // C5
        QVERIFY(p->recorder().texts().isEmpty());
        QCOMPARE(p->scripted().choices.size(), 1);
        const Choice &asked = p->scripted().choices.last().choice;
        QVERIFY2(asked.text.contains(QStringLiteral("文字太长，从这里到可打印范围的边上只放得下 ")), qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QStringLiteral("是程序自带的示例本司信息：请在主窗口的【本司设置】中填写本司的信息。")),
                 qPrintable(asked.text));
        if (moves) {
            QVERIFY2(asked.text.contains(QStringLiteral("办法：把整页")), qPrintable(asked.text));
            QCOMPARE(asked.buttons, OffPageQuestion::buttons());
            QCOMPARE(asked.escapeButton, 2); // 不打印
            return;
        }
        QVERIFY2(!asked.text.contains(QStringLiteral("办法")) && !asked.text.contains(QStringLiteral("“左右”")),
                 qPrintable(asked.text));
        QCOMPARE(asked.buttons, OffPageQuestion::buttonsWithoutSetting());
        QCOMPARE(asked.escapeButton, 1); // 不打印
    }

    // 申通快递 on a printer with a 4.2 mm border: a mobile that starts well inside the
    // printable area and runs past it is told with how many digits fit. Where a
    // move of the page prints it whole with everything else, that move is advised
    // and offered (the border named where it is what cuts the number: a printer
    // without it prints 13 digits whole); only where none can is the number too
    // long, to be shortened, and the question offers only to print anyway or not.
    void aNumberTooLongIsToldSo_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("moves");
        const QString border = QStringLiteral("打印机打印不到纸边，从这里到可打印范围的边上只放得下 ");
        const QString tooLong = QStringLiteral("文字太长，从这里到可打印范围的边上只放得下 ");
        QTest::newRow("13 digits") << "1391234567890" << border << true;
        QTest::newRow("14 digits") << "13912345678901" << tooLong << true;
        QTest::newRow("60 digits") << QString(60, QLatin1Char('1')) << tooLong << false;
    }
    void aNumberTooLongIsToldSo()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, cause);
        QFETCH(bool, moves);
        open("stkd");
        enter(*w, "Text24", mobile);
        p->recorder().margins = QMarginsF(240, 240, 240, 240);
        p->scripted().choices.clear();
        QVERIFY(printOnce().isEmpty());
        QCOMPARE(p->scripted().choices.size(), 1);
        const Choice &asked = p->scripted().choices.last().choice;
        const QRegularExpression told(QStringLiteral("收件人 手机“%1”：距左 [0-9.]+ 毫米，距上 [0-9.]+ 毫米，%2([0-9]+) 个字\n")
                                          .arg(QRegularExpression::escape(cutShort(mobile, 12)),
                                               QRegularExpression::escape(cause)));
        const QRegularExpressionMatch m = told.match(asked.text);
        QVERIFY2(m.hasMatch(), qPrintable(asked.text));
        QVERIFY(m.captured(1).toInt() > 0 && m.captured(1).toInt() < mobile.size());
        QVERIFY2(!asked.text.contains(QStringLiteral("整页随之错开")), qPrintable(asked.text));
        QCOMPARE(asked.text.contains(QStringLiteral("原因：打印机“Test Printer”的纸边有 4.2 毫米打印不到。")),
                 cause.startsWith(QStringLiteral("打印机")));
        if (moves) {
            QVERIFY2(asked.text.contains(QStringLiteral("办法：把整页向左移 ")), qPrintable(asked.text));
            QVERIFY2(!asked.text.contains(QStringLiteral("缩短")), qPrintable(asked.text));
            QCOMPARE(asked.buttons, OffPageQuestion::buttons());
            return;
        }
        QVERIFY2(!asked.text.contains(QStringLiteral("办法")), qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QStringLiteral("请把收件人 手机缩短到放得下的字数。")), qPrintable(asked.text));
        QCOMPARE(asked.buttons, OffPageQuestion::buttonsWithoutSetting());
    }
};

QTEST_MAIN(TestOffPageAdvice)
#include "test_off_page_advice.moc"
