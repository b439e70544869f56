/*
 * Runs a table of typed texts through usableFontSize and fontSizeOrDefault, which must agree on
 * what is refused, then puts each offered size through usableFontSize too, so the list cannot
 * offer a size the rule turns down.
 */
#include "printing/fontsize.h"
#include <QTest>

using namespace mq;

class FontSizeTest : public QObject {
    Q_OBJECT
private slots:
    void rule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size"); // 0: not usable
        QTest::newRow("whole") << "7" << 7.0;
        QTest::newRow("fraction") << "10.5" << 10.5;
        QTest::newRow("blanks around") << "  14 " << 14.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks only") << "   " << 0.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-2" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("trailing letters") << "12abc" << 0.0;
        QTest::newRow("sign") << "+12" << 12.0;
        QTest::newRow("exponent") << "1e2" << 0.0;
        QTest::newRow("full-width") << QString::fromUtf8("１０．５") << 10.5;
        // Both ends of the range are usable: 4 and 72 pass, while 3.9 is refused rather than
        // raised to 4.
        QTest::newRow("smallest") << "4" << 4.0;
        QTest::newRow("below the smallest") << "3.9" << 0.0;
        QTest::newRow("largest") << "72" << 72.0;
        QTest::newRow("huge") << "999999" << 0.0;
        QTest::newRow("100000") << "100000" << 0.0;
        QTest::newRow("tiny") << "0.001" << 0.0;
    }
    void rule()
    {
        QFETCH(QString, text);
        QFETCH(double, size);
        const std::optional<double> usable = usableFontSize(text);
        // A 0 in the table means refused: "3.9" must give no value here and defaultFontSize from
        // fontSizeOrDefault below.
        QCOMPARE(usable.has_value(), size > 0);
        if (usable)
            QCOMPARE(*usable, size);
        QCOMPARE(fontSizeOrDefault(text), size > 0 ? size : defaultFontSize);
    }
    void choices()
    {
        const QStringList c = fontSizeChoices();
        QCOMPARE(c.first(), QStringLiteral("6"));
        QCOMPARE(c.last(), QStringLiteral("72"));
        // A usable size need not be on the list: 7 is left out here, yet the row "whole" accepts
        // it when typed.
        QVERIFY(!c.contains(QStringLiteral("7")));
        for (const QString &s : c)
            QVERIFY(usableFontSize(s));
    }
};

QTEST_GUILESS_MAIN(FontSizeTest)
#include "test_fontsize.moc"
