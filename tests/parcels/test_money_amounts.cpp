#include "parcelfixture.h"
#include "printing/numberrule.h"

using namespace mq;
using namespace mq::test;

namespace {

// A window that takes a money amount: the box typed into, the box that prints it,
// the caption the form shows for the typed box.
struct AmountWindow {
    const char *form;
    const char *typed;
    const char *printed;
    QString caption;
};
const AmountWindow kCod{"zjsdsyd", "Text15", "Text48", QStringLiteral("代收款")};
const AmountWindow kInvoice{"fpqsd", "Text4", "Text18", QStringLiteral("请输入小写金额")};

const AmountWindow &amountWindow(const QString &form)
{
    return form == QLatin1String(kCod.form) ? kCod : kInvoice;
}

} // namespace

// Every money amount a user types (the amount collected on delivery, the invoice
// letter's total) is read by the one number rule: what it accepts prints in the
// window's form, what it refuses stops the print with a message naming the box.
class TestMoneyAmounts : public WindowTest {
    Q_OBJECT

public:
    TestMoneyAmounts() : WindowTest(seedParcelRecords, registerParcelWindows) {}

private slots:
    void typedAmounts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("printed"); // empty: refused
        struct Row {
            const char *name, *typed, *cod, *invoice;
        };
        const Row rows[] = {
            {"100", "100", "¥100.00", "壹佰元整"},
            {"full-width", "１００", "¥100.00", "壹佰元整"},
            {"blanks around", " 12.5 ", "¥12.50", "壹拾贰元伍角整"},
            {"largest", "99999999.99", "¥99,999,999.99", "玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
            {"letters", "abc", "", ""},
            {"currency sign", "¥100", "", ""},
            {"exponent", "1e300", "", ""},
            {"twenty nines", "99999999999999999999", "", ""},
            {"negative", "-1", "", ""},
            {"three decimals", "1.234", "", ""},
        };
        for (const char *form : {kCod.form, kInvoice.form})
            for (const Row &r : rows)
                QTest::addRow("%s %s", form, r.name)
                    << QString::fromLatin1(form) << QString::fromUtf8(r.typed)
                    << QString::fromUtf8(form == kCod.form ? r.cod : r.invoice);
    }
    void typedAmounts()
    {
        QFETCH(QString, form);
        QFETCH(QString, typed);
        QFETCH(QString, printed);
        const AmountWindow &a = amountWindow(form);
        QVERIFY(seedSecondDatabase(folder()));
        open(form);
        enter(*w, a.typed, typed);
        p->recorder().clear();
        click(*w, "Command3");
        if (printed.isEmpty()) {
            QCOMPARE(p->scripted().shown.size(), 1);
            QCOMPARE(p->scripted().last()->message.text, numberRefusal(a.caption, moneyAmount));
            QVERIFY(p->scripted().last()->message.text.contains(a.caption));
            QCOMPARE(p->scripted().last()->message.title, QString("信息提示"));
            QVERIFY(p->recorder().records.isEmpty());
            QCOMPARE(focusName(*w), QString::fromLatin1(a.typed));
            // Never another amount: the invoice's capitals stay empty (not "整"), the
            // collected amount keeps no formatted figure.
            QCOMPARE(w->text(a.printed), QString());
            return;
        }
        QCOMPARE(p->scripted().shown.size(), 0);
        QCOMPARE(w->text(a.printed), printed);
        const PrintRecord *r = p->recorder().findText(printed);
        QVERIFY(r);
        QCOMPARE(countRecords(p->recorder(), PrintRecord::JobStart), 1);
    }

    // An insured amount prints as the number rule reads it, in the written form of
    // a number (ASCII digits, no blanks, no trailing zeros); the box keeps what was
    // typed. 港中能达 checks no amount: what is none prints as typed.
    void insuredAmountsPrintAsRead_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tick"); // the insured tick to click; empty: none (ticked already, or no guard)
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("printed");
        const struct {
            const char *form, *box, *tick;
        } windows[] = {{"qykd", "Text44", "Check3"}, {"gnkdbg", "Text34", ""}, {"gnptbg", "Text34", ""},
                       {"gznd", "Text41", ""}};
        const struct {
            const char *name, *typed, *printed;
        } rows[] = {
            {"plain", "500", "500"},
            {"full-width", "１００", "100"},
            {"blanks around", " 50 ", "50"},
            {"ideographic blanks, full-width point", "　１２．５０　", "12.5"},
            {"trailing zero", "100.50", "100.5"},
            {"leading zeros", "0012", "12"},
            {"largest", "99999999.99", "99999999.99"},
        };
        for (const auto &win : windows)
            for (const auto &r : rows)
                QTest::addRow("%s %s", win.form, r.name) << win.form << win.box << win.tick << QString::fromUtf8(r.typed)
                                                         << QString::fromUtf8(r.printed);
        QTest::addRow("gznd blanks only") << "gznd" << "Text41" << "" << "   " << "";
        QTest::addRow("gznd no number") << "gznd" << "Text41" << "" << "1,000.50" << "1,000.50";
    }
    void insuredAmountsPrintAsRead()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(QString, tick);
        QFETCH(QString, typed);
        QFETCH(QString, printed);
        open(form);
        if (!tick.isEmpty())
            click(*w, tick);
        enter(*w, box, typed);
        const QHash<QString, PrintRecord> byBox = printByBox();
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(!p->recorder().texts().isEmpty());
        if (printed.isEmpty())
            QVERIFY(!p->recorder().findText(typed)); // nothing on paper for the blanks
        else
            QCOMPARE(byBox.value(box).text, printed);
        QCOMPARE(w->text(box), typed);
    }

    // The capitals follow the typed amount at once: empty while it is no amount.
    void invoiceCapitalsWhileTyping()
    {
        QVERIFY(seedSecondDatabase(folder()));
        open("fpqsd");
        QStringList shown;
        for (const char *typed : {"１", "１0", "１0a", "¥", "100.5"}) {
            enter(*w, "Text4", QString::fromUtf8(typed));
            shown << w->text("Text18");
        }
        QCOMPARE(shown, (QStringList{"壹元整", "壹拾元整", "", "", "壹佰元零伍角整"}));
    }
};

QTEST_MAIN(TestMoneyAmounts)
#include "test_money_amounts.moc"
