#include "parcels/chineseamount.h"
#include <QTest>

using namespace mq;

// Amounts typed in figures, in Chinese capitals with 元, 角 and 分.
class TestChineseAmount : public QObject {
    Q_OBJECT

private slots:
    void capitals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("capitals");
        QTest::addColumn<bool>("printable");
        QTest::newRow("1001") << "1001" << "壹仟零壹元整" << true;
        QTest::newRow("0") << "0" << "整" << true;
        QTest::newRow("nothing") << "" << "整" << true;
        QTest::newRow("10.5") << "10.5" << "壹拾元零伍角整" << true;
        QTest::newRow("100000") << "100000" << "壹拾万元整" << true;
        QTest::newRow("1.00") << "1.00" << "壹元整" << true;
        QTest::newRow("0.5") << "0.5" << "伍角整" << true;
        QTest::newRow("0.05") << "0.05" << "伍分" << true;
        QTest::newRow("20.05") << "20.05" << "贰拾元零伍分" << true;
        QTest::newRow("1000.01") << "1000.01" << "壹仟元零壹分" << true;
        QTest::newRow("305.06") << "305.06" << "叁佰零伍元零陆分" << true;
        QTest::newRow("100010") << "100010" << "壹拾万零壹拾元整" << true;
        QTest::newRow("10010000") << "10010000" << "壹仟零壹万元整" << true;
        QTest::newRow("10001000") << "10001000" << "壹仟万零壹仟元整" << true;
        QTest::newRow("12345678.9") << "12345678.9" << "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元玖角整" << true;
        QTest::newRow("99999999.99") << "99999999.99" << "玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分" << true;
        // The fen of an amount with two decimals, whatever the floating point makes of it.
        QTest::newRow("0.29") << "0.29" << "贰角玖分" << true;
        QTest::newRow("1.15") << "1.15" << "壹元壹角伍分" << true;
        // Full-width digits and point, and blanks at either end, read as their ASCII forms.
        QTest::newRow("full-width") << "１００" << "壹佰元整" << true;
        QTest::newRow("full-width point") << "１２．５" << "壹拾贰元伍角整" << true;
        QTest::newRow("blanks around") << " 12.5 " << "壹拾贰元伍角整" << true;
        QTest::newRow("ideographic blank") << "　8" << "捌元整" << true;
        QTest::newRow("blanks only") << "   " << "整" << true;
        QTest::newRow("+8") << "+8" << "捌元整" << true;
        QTest::newRow("trailing zeros") << "12.500" << "壹拾贰元伍角整" << true;
        // What is not wholly a number has no capitals (never "整" for another
        // amount), and the letter does not print it.
        QTest::newRow("12abc") << "12abc" << "" << false;
        QTest::newRow("abc") << "abc" << "" << false;
        QTest::newRow("currency sign") << "¥100" << "" << false;
        QTest::newRow("1 000") << "1 000" << "" << false;
        QTest::newRow("1,000") << "1,000" << "" << false;
        QTest::newRow("12,345,678.90") << "12,345,678.90" << "" << false;
        QTest::newRow("tab and line feed") << " 2\t0\n5 " << "" << false;
        QTest::newRow("1,") << "1," << "" << false;
        QTest::newRow("1,,000") << "1,,000" << "" << false;
        QTest::newRow("1e3") << "1e3" << "" << false;
        QTest::newRow("1e300") << "1e300" << "" << false;
        // Out of range: no capitals, and nothing prints.
        QTest::newRow("-1") << "-1" << "" << false;
        QTest::newRow("-0.01") << "-0.01" << "" << false;
        QTest::newRow("100000000") << "100000000" << "" << false;
        QTest::newRow("1e9") << "1e9" << "" << false;
        QTest::newRow("0.001") << "0.001" << "" << false;
        QTest::newRow("1.234") << "1.234" << "" << false;
        QTest::newRow("huge") << "1e400" << "" << false;
        QTest::newRow("twenty nines") << "99999999999999999999" << "" << false;
    }
    void capitals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, capitals);
        QFETCH(bool, printable);
        QCOMPARE(amountInChineseCapitals(typed), capitals);
        QCOMPARE(amountPrintable(typed), printable);
    }

    // Typed one key at a time, the capitals follow each text.
    void typingInTurn()
    {
        QStringList shown;
        QString typed;
        for (const char *key : {"1", "0", "0"}) {
            typed += QLatin1String(key);
            shown << amountInChineseCapitals(typed);
        }
        QCOMPARE(shown, (QStringList{"壹元整", "壹拾元整", "壹佰元整"}));
    }
};

QTEST_GUILESS_MAIN(TestChineseAmount)
#include "test_chineseamount.moc"
