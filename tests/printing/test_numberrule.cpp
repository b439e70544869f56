/*
 * Checks how number texts are accepted or refused, for boxes a user types into and for stored
 * values, and how a refusal is worded. Each typed text is crossed with four kinds of box; the rows
 * carry a kind by name, and kindNamed turns it into the rule just before the call. An empty
 * optional means refused throughout. The tests compare whether there is a value before they
 * compare the value itself.
 */
#include "printing/numberrule.h"
#include <QTest>
#include <optional>

using namespace mq;

// Lets an optional be the type of a test column. It has to stand before the first addColumn or
// QFETCH of that type.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The name "amount" has no branch of its own: whatever is not matched above the last line gives
// moneyAmount. A new kind therefore needs its branch here before rows can use it.
const NumberKind *kindNamed(const QString &name)
{
    if (name == QLatin1String("offset"))
        return &offsetMillimetres;
    if (name == QLatin1String("size"))
        return &fontPoints;
    if (name == QLatin1String("count"))
        return &batchCopies;
    return &moneyAmount;
}

// Has the exact type of the columns it is streamed into; std::nullopt has a type of its own and
// would not match them.
const std::optional<double> refused;

} // namespace

class TestNumberRule : public QObject {
    Q_OBJECT

private slots:
    // One table of typed inputs against every kind of number box.
    void typed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<double>>("value");
        // The expected values stand in the order offset, size, count, amount. "12.500", for
        // example, is 12.5 for all but the count, which takes whole numbers; "200" is refused only
        // as a size, being over 72.
        const struct {
            const char *typed;
            std::optional<double> offset, size, count, amount;
        } rows[] = {
            {"12", 12.0, 12.0, 12.0, 12.0},
            {"１２", 12.0, 12.0, 12.0, 12.0},                   // full-width digits from an input method
            {"１０．５", 10.5, 10.5, refused, 10.5},             // full-width point
            {"\u3000 7 \u3000", 7.0, 7.0, 7.0, 7.0},             // blanks of both widths around
            {"", 0.0, refused, refused, refused},
            {"abc", refused, refused, refused, refused},
            {"12abc", refused, refused, refused, refused},
            {"\x01\x02", refused, refused, refused, refused},    // control characters
            {"1e309", refused, refused, refused, refused},
            {"1e400", refused, refused, refused, refused},
            {"1e2", refused, refused, refused, refused},         // no exponents in a box
            {"1,000", refused, refused, refused, refused},       // no grouping
            {"¥100", refused, refused, refused, refused},
            {"-3.5", -3.5, refused, refused, refused},
            {"－３", -3.0, refused, refused, refused},
            {"500", 500.0, refused, refused, 500.0},
            {"-500", -500.0, refused, refused, refused},
            {"500.01", refused, refused, refused, 500.01},
            {"0.001", 0.001, refused, refused, refused},
            {"4", 4.0, 4.0, 4.0, 4.0},
            {"3.9", 3.9, refused, refused, 3.9},
            {"72", 72.0, 72.0, 72.0, 72.0},
            {"72.5", 72.5, refused, refused, 72.5},
            {"100000", refused, refused, refused, 100000.0},
            {"999999", refused, refused, refused, 999999.0},
            {"200", 200.0, refused, 200.0, 200.0},
            {"201", 201.0, refused, refused, 201.0},
            {"0", 0.0, refused, refused, 0.0},
            {"1.50", 1.5, refused, refused, 1.5},
            {"1.234", 1.234, refused, refused, refused},         // a third decimal is no money
            {"12.500", 12.5, 12.5, refused, 12.5},            // trailing zeros add no decimal
            {"99999999.99", refused, refused, refused, 99999999.99},
            {"99999999999999999999", refused, refused, refused, refused},
            {".5", 0.5, refused, refused, 0.5},
            {"5.", 5.0, 5.0, 5.0, 5.0},
            {"1.2.3", refused, refused, refused, refused},
        };
        for (const auto &r : rows) {
            // One input becomes four rows, so a failure names the kind as well as the text: "500"
            // gives "offset 500" and "amount 500", which expect 500, and "size 500" and "count
            // 500", which expect a refusal.
            const std::pair<const char *, std::optional<double>> kinds[] = {
                {"offset", r.offset}, {"size", r.size}, {"count", r.count}, {"amount", r.amount}};
            // The typed text is decoded as UTF-8 because some rows hold full-width digits or a
            // currency sign; the kind names are plain ASCII.
            for (const auto &[kind, value] : kinds)
                QTest::addRow("%s %s", kind, r.typed) << QString::fromLatin1(kind) << QString::fromUtf8(r.typed) << value;
        }
    }
    void typed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(std::optional<double>, value);
        const std::optional<double> got = typedNumber(typed, *kindNamed(kind));
        // A failed QCOMPARE leaves the function, so past this line both hold a value or neither
        // does, and reading *got below is defined whenever value is set.
        QCOMPARE(got.has_value(), value.has_value());
        if (value)
            QCOMPARE(*got, *value);
    }

    // The message depends on the box's name and the kind, not on what was typed: "abc" and
    // "500.01" in an offset box are answered with the same words. The count's text asks for a
    // whole number, and the amount's adds the limit on decimals.
    void refusalNamesBoxAndRange_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("offset") << "offset" << QStringLiteral("“寄件人 左右”须填 -500 到 500 之间的数（毫米）。");
        QTest::newRow("size") << "size" << QStringLiteral("“寄件人 左右”须填 4 到 72 之间的数（磅）。");
        QTest::newRow("count") << "count" << QStringLiteral("“寄件人 左右”须填 1 到 200 之间的整数（份）。");
        QTest::newRow("amount") << "amount"
                                << QStringLiteral("“寄件人 左右”须填 0 到 99999999.99 之间的数（元），最多2位小数。");
    }
    void refusalNamesBoxAndRange()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QCOMPARE(numberRefusal(QStringLiteral("寄件人 左右"), *kindNamed(kind)), message);
    }

    // Stored values are judged by their size, an exponent included.
    void stored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<std::optional<double>>("twips");
        QTest::newRow("plain") << "142.5" << std::optional<double>(142.5);
        QTest::newRow("negative") << "-171" << std::optional<double>(-171);
        // The limit itself is accepted: 500 mm at 57 twips to the millimetre is 28500, and one
        // twip more is refused.
        QTest::newRow("half a metre") << "28500" << std::optional<double>(28500);
        QTest::newRow("beyond") << "28501" << refused;
        // This number still fits in a double and is refused for its size; the 309 nines of the
        // next row are more than a double can hold, and must be refused as well.
        QTest::newRow("huge") << "1.797e308" << refused;
        QTest::newRow("309 digits") << QString(309, QLatin1Char('9')) << refused;
        QTest::newRow("word") << "abc" << refused;
        QTest::newRow("empty is zero") << "" << std::optional<double>(0);
    }
    void stored()
    {
        QFETCH(QString, stored);
        QFETCH(std::optional<double>, twips);
        const std::optional<double> got = storedNumber(stored, storedOffsetTwips);
        QCOMPARE(got.has_value(), twips.has_value());
        if (twips)
            QCOMPARE(*got, *twips);
    }
};

// Runs the tests without an application object, so a test added here that needs one calls for
// another main macro.
QTEST_APPLESS_MAIN(TestNumberRule)
#include "test_numberrule.moc"
