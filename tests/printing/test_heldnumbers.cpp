#include "mapboxvalues.h"
#include "printing/numberrule.h"
#include "printing/textrules.h"
#include <QTest>
#include <limits>

using namespace mq;
using namespace mq::test;

class TestHeldNumbers : public QObject {
    Q_OBJECT

private slots:
    // A value the program holds in a box is read by its leading number; what the
    // user types is read by the stricter typed rule, which refuses most of these.
    void boxNumber_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<double>("number");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("whole") << "285" << 285.0;
        QTest::newRow("negative fraction") << "-142.5" << -142.5;
        QTest::newRow("blanks before") << "  57" << 57.0;
        QTest::newRow("number then letters") << "12abc" << 12.0;
        QTest::newRow("exponent") << "1E3" << 1000.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("full-width digits are typed, not held") << "１２" << 0.0;
    }
    void boxNumber()
    {
        QFETCH(QString, held);
        QFETCH(double, number);
        const MapBoxValues boxes{{"Text58", held}};
        QCOMPARE(boxes.number(QStringLiteral("Text58")), number);
        QCOMPARE(heldNumber(held), number);
    }

    void missingBoxIsZero() { QCOMPARE(MapBoxValues().number(QStringLiteral("Text1")), 0.0); }

    // The number a written value stands for: rounded to the 15 significant digits
    // it is written with, so that what is shown from it matches what a box holding
    // its written form gives.
    void writtenValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("written");
        QTest::newRow("short") << 142.5 << 142.5;
        QTest::newRow("negative") << -171.0 << -171.0;
        QTest::newRow("rounds up to a whole") << 99.99999999999996 << 100.0;
        QTest::newRow("a third") << 1.0 / 3 << 0.333333333333333;
        QTest::newRow("millimetres typed to 16 digits") << 1.754385964912281 * 57 << 100.0;
        QTest::newRow("tiny") << 0.0000001 << 0.0000001;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
        QTest::newRow("beyond double") << std::numeric_limits<double>::infinity()
                                       << std::numeric_limits<double>::max();
    }
    void writtenValue()
    {
        QFETCH(double, value);
        QFETCH(double, written);
        QCOMPARE(mq::writtenValue(value), written);
        QCOMPARE(writtenNumber(mq::writtenValue(value)), writtenNumber(value));
        QCOMPARE(mq::writtenValue(value), heldNumber(writtenNumber(value)));
    }
};

QTEST_GUILESS_MAIN(TestHeldNumbers)
#include "test_heldnumbers.moc"
