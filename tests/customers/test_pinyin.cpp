#include "customers/mandarininitials.h"
#include "customers/pinyin.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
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

// The letter of a code's band.
QString bandLetter(unsigned code)
{
    QString letter = QStringLiteral("0");
    for (const Band &b : kBands)
        if (code >= b.code)
            letter = QString::fromLatin1(b.letter);
    return letter;
}

// Every character of the first level of GB2312 with its GBK code.
QList<QPair<QString, unsigned>> firstLevel()
{
    QList<QPair<QString, unsigned>> all;
    for (unsigned lead = 0xB0; lead <= 0xD7; ++lead)
        for (unsigned trail = 0xA1; trail <= 0xFE; ++trail)
            if (const QString c = fromGbk(lead << 8 | trail); c.size() == 1)
                all.append({c, lead << 8 | trail});
    return all;
}

// The text of the Han database's readings: the file, or its compressed form
// read through bzcat. Empty when neither is there.
QString unihanReadings()
{
    QFile plain(QStringLiteral("/usr/share/unicode/Unihan_Readings.txt"));
    if (plain.open(QIODevice::ReadOnly))
        return QString::fromUtf8(plain.readAll());
    const QString packed = QStringLiteral("/usr/share/unicode/Unihan_Readings.txt.bz2");
    const QString bzcat = QStandardPaths::findExecutable(QStringLiteral("bzcat"));
    if (!QFile::exists(packed) || bzcat.isEmpty())
        return {};
    QProcess p;
    p.start(bzcat, {packed});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The capital of a reading's first letter without its tone mark ("ǎi" gives "A").
QString readingInitial(const QString &reading)
{
    return reading.normalized(QString::NormalizationForm_D).left(1).toUpper();
}

} // namespace

class TestPinyin : public QObject {
    Q_OBJECT

private slots:
    void bandBounds_data()
    {
        QTest::addColumn<unsigned>("code");
        QTest::addColumn<QString>("expectedCharacter"); // empty: not checked
        QTest::addColumn<QString>("initial");
        // Just below "啊" lies 盃 (0xB0A0), outside the first level: by its reading bēi.
        const char *before = "B";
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

    // The 3,755 characters of the first level keep the letter of their band.
    void firstLevelKeepsItsBands()
    {
        const QList<QPair<QString, unsigned>> all = firstLevel();
        QCOMPARE(all.size(), 3755);
        QStringList wrong;
        for (const auto &[c, code] : all)
            if (py(c) != bandLetter(code))
                wrong << QStringLiteral("%1 %2: %3, band %4").arg(c, QString::number(code, 16), py(c), bandLetter(code));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(u'\n')));
    }

    // Every other character that the Han database gives a reading takes the
    // initial of its first reading, inside and outside the Basic Multilingual Plane.
    void everyOtherReadingGivesItsInitial()
    {
        const QString readings = unihanReadings();
        if (readings.isEmpty())
            QSKIP("the Han database's readings (Debian package unicode-data) are not installed");
        const QRegularExpressionMatch release =
            QRegularExpression(QStringLiteral("^# Unicode version: (\\S+)$"), QRegularExpression::MultilineOption)
                .match(readings);
        QVERIFY(release.hasMatch());
        if (release.captured(1) != QLatin1String(MandarinInitials::version()))
            QSKIP(qPrintable(QStringLiteral("the installed readings are of Unicode %1, the table of %2")
                                 .arg(release.captured(1), QLatin1String(MandarinInitials::version()))));
        QSet<QString> first;
        for (const auto &pair : firstLevel())
            first.insert(pair.first);
        QStringList wrong;
        int checked = 0;
        for (const QStringView line : QStringView(readings).split(u'\n')) {
            const QList<QStringView> fields = line.split(u'\t');
            if (fields.size() != 3 || fields[1] != u"kMandarin")
                continue;
            bool ok = false;
            const char32_t cp = char32_t(fields[0].mid(2).toUInt(&ok, 16));
            QVERIFY(ok);
            const QString c = QString::fromUcs4(&cp, 1);
            if (first.contains(c))
                continue;
            const QString reading = fields[2].split(u' ').first().toString();
            ++checked;
            if (py(c) != readingInitial(reading))
                wrong << QStringLiteral("U+%1 %2 %3: %4").arg(QString::number(cp, 16), c, reading, py(c));
        }
        QVERIFY2(checked > 30000, qPrintable(QString::number(checked)));
        QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.size()) + " wrong, first: " + wrong.mid(0, 20).join(u'\n')));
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
        QTest::newRow("first GBK code 0x8140, by its reading kǎo") << "丂" << "K";
        QTest::newRow("second level of GB2312, by its reading chù") << "亍" << "C";
        QTest::newRow("GBK extension above the last bound, by its reading yù") << "龥" << "Y";
        QTest::newRow("穆桥软件") << "穆桥软件" << "MQRJ";
        QTest::newRow("second level: 鑫") << "北京鑫源科技" << "BJXYKJ";
        QTest::newRow("second level: 睿") << "上海睿智物流" << "SHRZWL";
        QTest::newRow("second level: 圳 昊") << "深圳昊天电子" << "SZHTDZ";
        QTest::newRow("GBK extension below the first band: 堃 喆") << "南京堃喆实业" << "NJKZSY";
        QTest::newRow("second level names") << "煜钰泓琪淼" << "YYHQM";
        // The first level keeps its bands where the database's first reading
        // differs: 厦门 XM, 长城 CC, 曾 Z.
        QTest::newRow("first level by its bands") << "厦门长城曾" << "XMCCZ";
        QTest::newRow("brackets, letters and both levels") << "ABC鑫（上海）Co" << "ABCX0SH0CO";
        QTest::newRow("GBK extension without a reading") << "兙" << "0";
        QTest::newRow("compatibility ideograph without a reading") << "\uF92C" << "Z";
        QTest::newRow("no GBK code, a reading") << "㐀" << "Q";
        QTest::newRow("outside the BMP, a reading") << "公\U00020000司" << "GHS";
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
        // One character of the initials for each character of the name.
        QCOMPARE(mq::companyInitials(name).toUcs4().size(), name.toUcs4().size());
    }

    void pyOfOneCharacter_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("initial");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("lower-case letter") << "q" << "Q";
        QTest::newRow("digit") << "7" << "7";
        QTest::newRow("Chinese") << "穆" << "M";
        QTest::newRow("second level") << "鑫" << "X";
        QTest::newRow("outside the BMP, a reading") << "\U00020000" << "H";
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
