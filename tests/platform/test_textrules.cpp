/*
 * Checks the small text and number rules that the printing code relies on: reading a number off
 * the front of a text, writing one back, trimming, counting characters, rounding, unit conversion,
 * LIKE escaping, date text and file filters. Most checks are a table in a slot ending in _data,
 * whose rows Qt Test feeds one at a time to the slot of the same name without that ending. The
 * slots share no state, so they can run singly and in any order. Reading and writing numbers are
 * also checked against each other, since a written number has to survive being read again.
 */
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "printing/textrules.h"
#include "printing/twips.h"
#include <QTest>
#include <limits>

using namespace mq;

class TestTextRules : public QObject {
    Q_OBJECT

private slots:
    // Reading skips leading blanks, then takes the longest start that forms a number and ignores
    // the rest; a text with no such start gives 0. "  -3.5e2x" gives -350: the blanks are skipped,
    // the x ends it.
    void leading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("12abc") << "12abc" << 12.0;
        QTest::newRow("abc") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks, sign, exponent") << "  -3.5e2x" << -350.0;
        QTest::newRow(".5") << ".5" << 0.5;
        QTest::newRow("5.") << "5." << 5.0;
        QTest::newRow("+7") << "+7" << 7.0;
        // An exponent counts when at least one digit follows it; otherwise the number ends before
        // the e.
        QTest::newRow("1e without digits") << "1e" << 1.0;
        QTest::newRow("1e+ without digits") << "1e+x" << 1.0;
        QTest::newRow("1E3") << "1E3" << 1000.0;
        QTest::newRow("exponent sign") << "25e-1" << 2.5;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("sign then point") << "-.25" << -0.25;
        QTest::newRow("written numbers") << "142.5" << 142.5;
        QTest::newRow("blank then negative") << " -171" << -171.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("tab is no blank") << "\t5" << 0.0;
        QTest::newRow("sign and blank") << "- 5" << 0.0;
        QTest::newRow("full-width digit") << QString::fromUtf8("１2") << 0.0;
        QTest::newRow("underflow") << "1e-400" << 0.0;
        // Too large a number becomes the largest finite double. An infinity would fail the
        // comparison.
        QTest::newRow("overflow") << "1e400" << std::numeric_limits<double>::max();
    }
    void leading()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(leadingNumber(text), value);
    }

    // Numbers are written with at most 15 significant digits, without an exponent and without
    // trailing zeros after the point.
    void written_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("285") << 285.0 << "285";
        QTest::newRow("142.5") << 142.5 << "142.5";
        QTest::newRow("-171") << -171.0 << "-171";
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("-0") << -0.0 << "0";
        QTest::newRow("100/57") << 100.0 / 57.0 << "1.75438596491228";
        // At 15 digits this becomes 100.000000000000, and the zeros go together with the point.
        QTest::newRow("rounds up to a whole") << 99.99999999999996 << "100";
        QTest::newRow("1e20 without exponent") << 1e20 << "100000000000000000000";
        QTest::newRow("1e-7 without exponent") << 0.0000001 << "0.0000001";
        QTest::newRow("15 digits kept") << 123456789012345.0 << "123456789012345";
        QTest::newRow("16th digit rounded") << 1234567890123456.0 << "1234567890123460";
        QTest::newRow("negative fraction") << -0.25 << "-0.25";
        // The sum is stored as 0.30000000000000004; the error lies beyond the 15th digit and
        // disappears.
        QTest::newRow("0.1+0.2") << 0.1 + 0.2 << "0.3";
        QTest::newRow("5 mm in twips") << 5 * 57.0 << "285";
    }
    void written()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(writtenNumber(value), text);
    }

    // What is written reads back as the same number and is written again unchanged.
    void writtenReadsBack()
    {
        // Texts are compared, not doubles, because 100/57 loses its digits past the 15th at the
        // first writing. From then on the text must stay the same.
        for (double v : {285.0, -171.0, 142.5, 100.0 / 57.0, 1e20, 1e-7, -3.25}) {
            const QString once = writtenNumber(v);
            QCOMPARE(writtenNumber(leadingNumber(once)), once);
        }
        QCOMPARE(leadingNumber(writtenNumber(142.5)), 142.5);
        QCOMPARE(leadingNumber(writtenNumber(1e20)), 1e20);
    }

    void trim_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("blanks") << "  ab c  " << "ab c";
        QTest::newRow("only blanks") << "   " << "";
        QTest::newRow("tabs kept") << "\tab\t" << "\tab\t";
        // Trimming takes off the plain space U+0020 alone; other white space stays and also stops
        // it.
        QTest::newRow("ideographic space kept") << QString::fromUtf8("\u3000中\u3000") << QString::fromUtf8("\u3000中\u3000");
        QTest::newRow("blank then tab") << " \t x" << "\t x";
    }
    void trim()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(trimBlanks(text), trimmed);
    }

    void length_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::newRow("chinese and latin") << QString::fromUtf8("中文a") << 3;
        QTest::newRow("empty") << "" << 0;
        // This character takes two UTF-16 units in a QString, so size() would give 3 here.
        QTest::newRow("outside the basic plane") << QString::fromUtf8("𠀀b") << 2;
    }
    void length()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QCOMPARE(charLength(text), length);
    }

    // A tie goes to the even neighbour, whatever the sign: 28.5 to 28, 29.5 to 30. 28.51 is no tie
    // and goes to the nearer 29.
    void halfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("28.5") << 28.5 << 28.0;
        QTest::newRow("29.5") << 29.5 << 30.0;
        QTest::newRow("-28.5") << -28.5 << -28.0;
        QTest::newRow("-29.5") << -29.5 << -30.0;
        QTest::newRow("28.51") << 28.51 << 29.0;
        QTest::newRow("large") << 100000.5 << 100000.0;
    }
    void halfEven()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(roundHalfEven(value), rounded);
    }

    void twipsConversions()
    {
        // A millimetre counts as 57 twips, not the exact 56.69, so 5 mm gives 285 rather than
        // about 283.5.
        QCOMPARE(Twips::fromMillimetres(5).value(), 285.0);
        QCOMPARE(Twips::fromPoints(20).value(), 400.0);
        QCOMPARE(Twips(1440).toDevice(1200), 1200.0);
        // At 15 twips to a pixel this is 6666.67, rounded to the nearest whole pixel.
        QCOMPARE(Twips(100000).toScreenPixels(), 6667);
    }

    void like()
    {
        // The backslash is the escape character, so one in the text has to be doubled too.
        QCOMPARE(likeEscape("50%_a\\b"), QString("50\\%\\_a\\\\b"));
        QCOMPARE(likeEscape(QString::fromUtf8("张三")), QString::fromUtf8("张三"));
    }

    void dateTime()
    {
        QCOMPARE(chineseDateTimeText(QDateTime(QDate(2015, 12, 6), QTime(14, 3, 25))),
                 QString::fromUtf8("2015年12月6日    14:03:25"));
        QCOMPARE(chineseDateTimeText(QDateTime(QDate(2026, 1, 2), QTime(9, 0, 5))),
                 QString::fromUtf8("2026年1月2日    09:00:05"));
    }

    // The input alternates descriptions and patterns between bars. A description that already
    // shows its pattern in brackets is kept as it is; otherwise the pattern is appended, with
    // semicolons turned into blanks.
    void fileFilter_data()
    {
        QTest::addColumn<QString>("forms");
        QTest::addColumn<QString>("qt");
        QTest::newRow("description names its pattern")
            << QString::fromUtf8("文本文件(*.mdb)|*.mdb|ALL File(*.*)|*.*")
            << QString::fromUtf8("文本文件(*.mdb);;ALL File(*.*)");
        QTest::newRow("plain description") << "Excel|*.xls" << "Excel (*.xls)";
        QTest::newRow("several patterns") << "Pictures|*.jpg;*.png" << "Pictures (*.jpg *.png)";
    }
    void fileFilter()
    {
        QFETCH(QString, forms);
        QFETCH(QString, qt);
        QCOMPARE(qtFileFilter(forms), qt);
    }
};

QTEST_GUILESS_MAIN(TestTextRules)
#include "test_textrules.moc"
