#include "waybill/core/splitaddress.h"
#include <QTest>

using namespace mq;

namespace {

// n Chinese characters, then the given tail.
QString address(int n, const QString &tail = {})
{
    return QString(n, QChar(0x4E00)) + tail;
}

const QString kOutsideBmp = QStringLiteral("𠮷"); // U+20BB7, two UTF-16 units

} // namespace

// The two-line split counts characters: one outside the BMP counts one and is
// never cut in two, wherever it stands around the 19th character.
class TestSplitAddress : public QObject {
    Q_OBJECT

private slots:
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("shown");
        QTest::newRow("19 plain") << address(19) << address(19) << QString() << false;
        QTest::newRow("20 plain") << address(20) << address(19) << address(1) << true;
        // 19 characters, the last outside the BMP: one line, whole.
        QTest::newRow("outside BMP at 19") << address(18, kOutsideBmp) << address(18, kOutsideBmp) << QString()
                                           << false;
        QTest::newRow("outside BMP at 18 of 20") << address(17, kOutsideBmp + address(2))
                                                 << address(17, kOutsideBmp + address(1)) << address(1) << true;
        QTest::newRow("outside BMP at 20") << address(19, kOutsideBmp) << address(19) << kOutsideBmp << true;
        QTest::newRow("outside BMP at 19 of 21") << address(18, kOutsideBmp + address(2))
                                                 << address(18, kOutsideBmp) << address(2) << true;
        QTest::newRow("outside BMP at 21") << address(20, kOutsideBmp) << address(19) << address(1, kOutsideBmp)
                                           << true;
    }
    void split()
    {
        QFETCH(QString, text);
        const SplitAddress s = splitAddress(text);
        QTEST(s.firstLine, "first");
        QTEST(s.secondLine, "second");
        QTEST(s.secondLineShown, "shown");
        QCOMPARE(s.firstLine + s.secondLine, text);
        // No line begins or ends in half a character.
        for (const QString &line : {s.firstLine, s.secondLine})
            if (!line.isEmpty()) {
                QVERIFY(!line.front().isLowSurrogate());
                QVERIFY(!line.back().isHighSurrogate());
            }
    }
};

QTEST_APPLESS_MAIN(TestSplitAddress)
#include "test_splitaddress.moc"
