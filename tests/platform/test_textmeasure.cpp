#include "platform/qtprinter.h"
#include "platform/testing/testplatform.h"
#include "support/pdftext.h"
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace mq;
using namespace mq::test;

namespace {

const QString kLatin = QStringLiteral("Room 1203, Building 7, Science and Technology Park South, Nanshan District");
const QString kChinese = QStringLiteral("广东省深圳市南山区科技园南区高新南七道数字技术园二栋一二零三室");

// Blanks at the end of a line take no room.
QString withoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace

// Text measured in the printer layer: widths where the PDF puts the ink, lines
// broken where they may break, each no wider than its room.
class TestTextMeasure : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    static QFont font(const char *face, double points) { return Printer::fontFor(QString::fromUtf8(face), points, false); }

private slots:
    // A word printed through the real printer layer ends on the PDF where its
    // measured width says.
    void widthIsWhereThePdfEndsTheWord_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("word");
        QTest::newRow("Song, Chinese") << "宋体" << 10.0 << "中文中文中文";
        QTest::newRow("Song, Latin") << "宋体" << 12.0 << "Technology";
        QTest::newRow("Hei, digits") << "黑体" << 18.0 << "13900000000";
    }
    void widthIsWhereThePdfEndsTheWord()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(QString, word);
        QtPrinter printer(dir_.filePath(QStringLiteral("out")));
        printer.setForcePdf(true);
        printer.setFontName(face);
        printer.setFontSize(points);
        printer.setCurrentX(1440);
        printer.setCurrentY(1440);
        printer.print(word);
        printer.endDoc();
        const PdfText pdf = readPdfWords(printer.lastPdfPath());
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        // The one line, as the words pdftotext reads back.
        QString read;
        double left = 1e9, right = 0;
        for (const PdfWord &w : pdf.words) {
            read += w.text;
            left = std::min(left, w.xMin * 20);
            right = std::max(right, w.xMax * 20);
        }
        QCOMPARE(read, word);
        const double width = printer.textWidth(printer.resolvedFont(), word);
        QVERIFY2(qAbs(left - 1440) <= 2 && qAbs(right - left - width) <= 2,
                 qPrintable(QString("%1 to %2 on the PDF, %3 measured").arg(left).arg(right).arg(width)));
        QCOMPARE(printer.textWidth(printer.resolvedFont(), word), width); // asked again: the same
    }

    // Lines are broken where they may break (between words, between Chinese
    // characters), a word wider than the room between its characters; each line
    // is no wider than the room but its trailing blanks, the next line's first
    // piece would not have fitted, and the lines joined are the text.
    void linesBreakWhereTheyMayAndFillTheirRoom_data()
    {
        QTest::addColumn<bool>("real"); // the real printer layer, else the recording one
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("room");
        QTest::addColumn<bool>("betweenWords"); // every line but the last ends with a blank
        for (const bool real : {true, false}) {
            const char *kind = real ? "PDF" : "recording";
            QTest::addRow("%s: latin address", kind) << real << kLatin << 2400.0 << true;
            QTest::addRow("%s: Chinese address", kind) << real << kChinese << 2000.0 << false;
            QTest::addRow("%s: a word wider than the room", kind)
                << real << QStringLiteral("Supercalifragilisticexpialidocious road") << 900.0 << false;
        }
    }
    void linesBreakWhereTheyMayAndFillTheirRoom()
    {
        QFETCH(bool, real);
        QFETCH(QString, text);
        QFETCH(double, room);
        QFETCH(bool, betweenWords);
        QtPrinter pdf(dir_.filePath(QStringLiteral("out")));
        pdf.setForcePdf(true);
        RecordingPrinter recording;
        const Printer &printer = real ? static_cast<const Printer &>(pdf) : recording;
        const QFont f = font("宋体", 10);
        const QStringList lines = printer.wrapLines(f, text, room);
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.join(QString()), text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            QVERIFY2(printer.textWidth(f, withoutTrailingBlanks(line)) <= room, qPrintable(line));
            if (i + 1 == lines.size())
                break;
            if (betweenWords)
                QVERIFY2(line.back() == QLatin1Char(' '), qPrintable(line));
            // What the next line starts with (its first word after a blank, else its
            // first character) would not have fitted on this one.
            const QString &next = lines[i + 1];
            const QString first = line.back() == QLatin1Char(' ') ? next.section(QLatin1Char(' '), 0, 0) : next.left(1);
            const QString longer = line + first;
            QVERIFY2(printer.textWidth(f, longer) > room, qPrintable(longer));
        }
    }

    // A character made of more than one code unit is never cut in two.
    void aCharacterIsNeverCut()
    {
        RecordingPrinter printer;
        const QString text = QStringLiteral("e\u0301e\u0301e\u0301") + QString::fromUcs4(U"\U00020BB7\U00020BB7\U00020BB7");
        const QStringList lines = printer.wrapLines(font("宋体", 10), text, 1);
        QCOMPARE(lines, (QStringList{"e\u0301", "e\u0301", "e\u0301", QString::fromUcs4(U"\U00020BB7"),
                                     QString::fromUcs4(U"\U00020BB7"), QString::fromUcs4(U"\U00020BB7")}));
    }

    // One line's height and the ink of a text on the real printer layer's device.
    void lineHeightAndInkAgree()
    {
        QtPrinter printer(dir_.filePath(QStringLiteral("out")));
        const QFont f = font("宋体", 12);
        const QRectF ink = printer.inkBox(f, QStringLiteral("中文"));
        QVERIFY(ink.top() >= 0 && ink.bottom() <= printer.lineHeight(f));
        QVERIFY(ink.left() >= 0 && ink.right() <= printer.textWidth(f, QStringLiteral("中文")));
    }
};

QTEST_MAIN(TestTextMeasure)
#include "test_textmeasure.moc"
