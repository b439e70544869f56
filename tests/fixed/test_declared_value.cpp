/*
 * Checks how a declared amount becomes capital digits, how the printable height is shown, and when
 * a missing insured amount stops printing. The conversion, height and guard rules are first tried
 * as plain functions on tables of inputs. The "htky" and "xfhsd" windows are then driven through
 * their boxes and buttons, to show that messages, focus and cleared cells follow the same rules.
 * Window tests share the fixture's window and platform, whose scripted messages and recorded
 * prints are read back after each action.
 */
#include "fixedfixture.h"
#include "platform/dialogs.h"
#include "waybill/core/capitaldigits.h"
#include "waybill/core/insuredamount.h"
#include "waybill/core/printableheight.h"

using namespace mq;
using namespace mq::test;

namespace {
// The cells run from 万 down to 元, so joining them in this order reads as a five-digit number.
// Changing the order would break the comparisons in the window test.
const char *const kCells[] = {"Text27", "Text28", "Text29", "Text38", "Text39"};
} // namespace

// The declared value in capitals, the printable-height hint and the insured-amount
// guard: the functions, and the Huitong and Xinfeihong windows' "确定".
class TestDeclaredValue : public WindowTest {
    Q_OBJECT

public:
    TestDeclaredValue() : WindowTest(seedWaybillRecords, registerFixedWindows) {}

    // Reads the live boxes on each call, so a call after a press sees what that press left behind.
    QStringList cells() const
    {
        QStringList c;
        for (const char *box : kCells)
            c << w->text(box);
        return c;
    }

private slots:
    void capitals_data()
    {
        // Rows whose refusal is empty expect five digits padded with 零, while the work text drops
        // the leading zeros: 500 gives 零零伍零零 and 伍零零. Zero itself keeps a single 零.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        QTest::addColumn<QString>("digits");  // 万 仟 佰 拾 元
        QTest::addColumn<QString>("work");
        QTest::newRow("0") << "0" << "" << "零零零零零" << "零";
        QTest::newRow("500") << "500" << "" << "零零伍零零" << "伍零零";
        QTest::newRow("99999") << "99999" << "" << "玖玖玖玖玖" << "玖玖玖玖玖";
        QTest::newRow("10000") << "10000" << "" << "壹零零零零" << "壹零零零零";
        // A fraction is judged by value, not by the presence of a point: 12.00 passes as 12, but
        // 12.50 is refused.
        QTest::newRow("12.00") << "12.00" << "" << "零零零壹贰" << "壹贰";
        QTest::newRow("0012") << "0012" << "" << "零零零壹贰" << "壹贰";
        QTest::newRow("blanks around") << "  7 " << "" << "零零零零柒" << "柒";
        QTest::newRow("100000") << "100000" << "不能大于99999" << "" << "";
        // This amount breaks two rules at once, being over the limit and having a fraction. The
        // expected message fixes the order: the limit is reported first.
        QTest::newRow("99999.5") << "99999.5" << "不能大于99999" << "" << "";
        QTest::newRow("12.5") << "12.5" << "不能有角和分" << "" << "";
        QTest::newRow("12.50") << "12.50" << "不能有角和分" << "" << "";
        QTest::newRow("0.01") << "0.01" << "不能有角和分" << "" << "";
        QTest::newRow("empty") << "" << "请输入数字" << "" << "";
        QTest::newRow("blanks") << "   " << "请输入数字" << "" << "";
        QTest::newRow("abc") << "abc" << "请输入数字" << "" << "";
        QTest::newRow("12元") << "12元" << "请输入数字" << "" << "";
        QTest::newRow("1,000") << "1,000" << "请输入数字" << "" << "";
        // Infinity is refused as not being a number, not as exceeding 99999.
        QTest::newRow("inf") << "inf" << "请输入数字" << "" << "";
        QTest::newRow("-5") << "-5" << "不能小于0" << "" << "";
        QTest::newRow("-12345") << "-12345" << "不能小于0" << "" << "";
    }
    void capitals()
    {
        QFETCH(QString, amount);
        QFETCH(QString, refusal);
        QFETCH(QString, digits);
        QFETCH(QString, work);
        const CapitalDigits r = declaredValueToCapitalDigits(amount);
        QCOMPARE(r.ok, refusal.isEmpty());
        QCOMPARE(r.refusal, refusal);
        QCOMPARE(r.work, work);
        // The digits are joined so that one string covers both outcomes: five characters when
        // accepted, nothing when refused.
        QString joined;
        for (const QString &d : r.digits)
            joined += d;
        QCOMPARE(joined, digits);
    }

    // In the window a refusal shows its message, empties the earlier capitals and
    // the work box, and puts the focus back into the amount; no capitals of another
    // amount are left to print.
    void windowRefusesAndClears_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        for (const char *form : {"htky", "xfhsd"}) {
            // The form name goes into the row name because both windows run the same four amounts,
            // and a failure must tell which window it came from.
            QTest::addRow("%s abc", form) << form << "abc" << "请输入数字";
            QTest::addRow("%s -5", form) << form << "-5" << "不能小于0";
            QTest::addRow("%s 100000", form) << form << "100000" << "不能大于99999";
            QTest::addRow("%s 12.5", form) << form << "12.5" << "不能有角和分";
        }
    }
    void windowRefusesAndClears()
    {
        QFETCH(QString, form);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        open(form);
        // A valid amount is converted first, so that the cells are filled and the later emptiness
        // proves that the refusal cleared them.
        type(*w, "Text41", "500");
        click(*w, "Command2");
        QCOMPARE(cells(), (QStringList{"零", "零", "伍", "零", "零"}));
        QCOMPARE(w->text("Text45"), QString("伍零零"));
        QCOMPARE(focusName(*w), QString("Text15"));

        enter(*w, "Text41", amount);
        click(*w, "Command2");
        const ShownMessage *shown = p->scripted().last();
        QVERIFY(shown);
        QCOMPARE(shown->message.text, message);
        QCOMPARE(shown->message.title, QString("信息提示"));
        QCOMPARE(shown->message.buttons, MsgButtons::Ok);
        QCOMPARE(shown->message.icon, MsgIcon::None);
        QCOMPARE(cells(), (QStringList{"", "", "", "", ""}));
        QCOMPARE(w->text("Text45"), QString());
        QCOMPARE(w->text("Text41"), amount); // kept as typed
        QCOMPARE(focusName(*w), QString("Text41"));
        // Nothing prints in the capital cells.
        const QList<PrintRecord> texts = printOnce();
        // The printout is checked as well as the boxes, cell by cell, since the print is what must
        // not carry the digits of 500.
        for (const char *cell : kCells)
            QCOMPARE(printedAt(*w, texts, cell), QString("<nothing>"));
    }

    // Enter in the amount moves to "确定" and converts nothing.
    void enterMovesToTheButton()
    {
        open("htky");
        type(*w, "Text41", "12");
        w->box("Text41")->setFocus();
        QTest::keyClick(w->box("Text41"), Qt::Key_Return);
        QCOMPARE(focusName(*w), QString("Command2"));
        // Converting 12 would have put 贰 into this last cell, so its being empty shows that moving
        // the focus did not press the button.
        QCOMPARE(w->text("Text39"), QString());
    }

    void heightHint_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<QString>("shown");
        QTest::newRow("7201") << 7201.0 << "13.52";
        QTest::newRow("6763") << 6763.0 << "12.70";
        QTest::newRow("0") << 0.0 << "0.00";
    }
    void heightHint()
    {
        QFETCH(double, twips);
        QFETCH(QString, shown);
        // The text always has two decimals, even for zero.
        QCOMPARE(printableHeightCm(twips), shown);
        // The windows show it at every activation.
        p->recorder().printableHeight = twips;
        for (const char *form : {"htky", "xfhsd"}) {
            open(form);
            QCOMPARE(w->text("Label38"), shown);
            // The height changes while the window is open, and the trip to the item picker
            // activates the window again. A hint computed only at opening would still show the old
            // value.
            p->recorder().printableHeight = 15840;
            roundTripItemPicker();
            QCOMPARE(w->text("Label38"), QString("29.74"));
            // Restored before the next form opens; otherwise its first hint would be 29.74 instead
            // of the row's value.
            p->recorder().printableHeight = twips;
        }
    }

    void insuredGuard_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("stops");
        QTest::newRow("ticked, empty") << "√" << "" << true;
        QTest::newRow("ticked, blanks") << "√" << "   " << true;
        QTest::newRow("ticked, amount") << "√" << "300" << false;
        // Zero counts as an amount that was filled in; only an empty or blank box stops the print.
        QTest::newRow("ticked, zero") << "√" << "0" << false;
        QTest::newRow("blank mark") << " " << "" << false;
        QTest::newRow("empty mark") << "" << "" << false;
        // The mark must be exactly the tick: with a trailing blank it does not count as ticked,
        // although blanks in the amount are ignored.
        QTest::newRow("tick with blank") << "√ " << "" << false;
    }
    void insuredGuard()
    {
        QFETCH(QString, mark);
        QFETCH(QString, amount);
        QFETCH(bool, stops);
        QCOMPARE(insuredAmountRequired(mark, amount), stops);
    }

    // On a window's boxes the guard tells the user and puts the focus on the amount.
    void insuredGuardOnBoxes()
    {
        open("htky");
        w->setText("Text44", "√");
        w->setText("Text41", " ");
        QVERIFY(insuredAmountRequired(*w, "Text44", "Text41"));
        const ShownMessage *shown = p->scripted().last();
        QVERIFY(shown);
        QCOMPARE(shown->message.text, QString("请输入保价金额"));
        QCOMPARE(shown->message.title, QString("打印"));
        QCOMPARE(shown->message.icon, MsgIcon::None);
        QCOMPARE(focusName(*w), QString("Text41"));
        w->setText("Text41", "100");
        QVERIFY(!insuredAmountRequired(*w, "Text44", "Text41"));
        // Still one message in total, so the accepted amount passed without a second one.
        QCOMPARE(p->scripted().shown.size(), 1);
    }
};

QTEST_MAIN(TestDeclaredValue)
#include "test_declared_value.moc"
