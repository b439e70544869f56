#include "customers/pinyin.h"

#include <QTest>
#include <iconv.h>

using namespace mq;

namespace {

// The character of a double-byte GBK code, decoded by the C library.
QString fromGbk(unsigned code)
{
    iconv_t cd = iconv_open("UTF-16LE", "CP936");
    if (cd == iconv_t(-1))
        return {};
    char in[2] = {char(code >> 8), char(code & 0xFF)};
    char16_t out[4] = {};
    char *inPtr = in;
    char *outPtr = reinterpret_cast<char *>(out);
    size_t inLeft = 2, outLeft = sizeof out;
    const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1);
    iconv_close(cd);
    if (!ok)
        return {};
    return QString::fromUtf16(out, qsizetype((sizeof out - outLeft) / 2));
}

struct Band {
    unsigned code;
    const char *opener;
    const char *letter;
};

// Each initial's band, opened by the code of one character.
const Band kBands[] = {
    {0xB0A1, "啊", "A"}, {0xB0C5, "芭", "B"}, {0xB2C1, "擦", "C"}, {0xB4EE, "搭", "D"}, {0xB6EA, "蛾", "E"},
    {0xB7A2, "发", "F"}, {0xB8C1, "噶", "G"}, {0xB9FE, "哈", "H"}, {0xBBF7, "击", "J"}, {0xBFA6, "喀", "K"},
    {0xC0AC, "垃", "L"}, {0xC2E8, "妈", "M"}, {0xC4C3, "拿", "N"}, {0xC5B6, "哦", "O"}, {0xC5BE, "啪", "P"},
    {0xC6DA, "期", "Q"}, {0xC8BB, "然", "R"}, {0xC8F6, "撒", "S"}, {0xCBFA, "塌", "T"}, {0xCDDA, "挖", "W"},
    {0xCEF4, "昔", "X"}, {0xD1B9, "压", "Y"}, {0xD4D1, "匝", "Z"},
};

} // namespace

class TestPinyin : public QObject {
    Q_OBJECT

private slots:
    void bandBounds_data()
    {
        QTest::addColumn<unsigned>("code");
        QTest::addColumn<QString>("expectedCharacter"); // empty: not checked
        QTest::addColumn<QString>("initial");
        const char *before = "0";
        for (const Band &b : kBands) {
            QTest::addRow("%s lower bound %X", b.letter, b.code) << b.code << QString::fromUtf8(b.opener)
                                                                << QString::fromLatin1(b.letter);
            QTest::addRow("%s just below %X", b.letter, b.code - 1) << b.code - 1 << QString()
                                                                   << QString::fromLatin1(before);
            before = b.letter;
        }
    }

    void bandBounds()
    {
        QFETCH(unsigned, code);
        QFETCH(QString, expectedCharacter);
        QFETCH(QString, initial);
        const QString c = fromGbk(code);
        QVERIFY2(c.size() == 1, qPrintable(QString::number(code, 16) + " does not decode to one character"));
        if (!expectedCharacter.isEmpty())
            QCOMPARE(c, expectedCharacter);
        QCOMPARE(py(c), initial);
    }

    void companyInitials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("北京大学") << "北京大学" << "BJDX";
        QTest::newRow("half-width brackets kept") << "张三(个人)" << "ZS(GR)";
        QTest::newRow("full-width brackets give 0") << "张三（个人）" << "ZS0GR0";
        QTest::newRow("上海") << "上海" << "SH";
        QTest::newRow("Latin letters upper-cased, blank and stop kept") << "abc Co." << "ABC CO.";
        QTest::newRow("every Latin letter") << "abcdefghijklmnopqrstuvwxyz" << "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QTest::newRow("capitals stay") << "ABCXYZ" << "ABCXYZ";
        QTest::newRow("digits stay") << "0123456789" << "0123456789";
        QTest::newRow("digits then Chinese") << "12号" << "12H";
        QTest::newRow("letters then Chinese") << "ABC有限公司" << "ABCYXGS";
        QTest::newRow("full-width capital A") << "Ａ公司" << "0GS";
        QTest::newRow("full-width digit") << "１号" << "0H";
        QTest::newRow("first GBK code 0x8140") << "丂" << "0";
        QTest::newRow("second level of GB2312") << "亍" << "Z";
        QTest::newRow("GBK extension above the last bound") << "龥" << "Z";
        QTest::newRow("匝 itself") << "匝" << "Z";
        QTest::newRow("啊 opens A") << "啊" << "A";
        QTest::newRow("芭 opens B") << "芭" << "B";
        QTest::newRow("punctuation stays") << "a-b_c&d/e" << "A-B_C&D/E";
        QTest::newRow("euro sign is one GBK byte") << "€" << "€";
        QTest::newRow("no GBK code stays") << "ก" << "ก";
        QTest::newRow("outside the BMP stays") << "公😀司" << "G😀S";
        QTest::newRow("one blank") << " " << " ";
        QTest::newRow("untrimmed") << " 上海 " << " SH ";
        QTest::newRow("empty") << "" << "";
    }

    void companyInitials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(mq::companyInitials(name), initials);
        QCOMPARE(mq::companyInitials(name).size(), name.size());
    }

    void pyOfOneCharacter_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("initial");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("lower-case letter") << "q" << "Q";
        QTest::newRow("digit") << "7" << "7";
        QTest::newRow("Chinese") << "穆" << "M";
        QTest::newRow("full-width bracket") << "（" << "0";
        QTest::newRow("outside the BMP") << "😀" << "😀";
    }

    void pyOfOneCharacter()
    {
        QFETCH(QString, character);
        QFETCH(QString, initial);
        QCOMPARE(py(character), initial);
    }
};

QTEST_GUILESS_MAIN(TestPinyin)
#include "test_pinyin.moc"
