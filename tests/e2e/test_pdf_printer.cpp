#include "platform/qtprinter.h"
#include "support/pdftext.h"
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace mq;
using namespace mq::test;

namespace {

// The words of one page in the order pdftotext lists them (already NFKC-normalised
// by readPdfWords).
QList<PdfWord> wordsOfPage(const PdfText &t, int page)
{
    QList<PdfWord> out;
    for (PdfWord w : t.words) {
        if (w.page != page)
            continue;
        out << w;
    }
    return out;
}

const PdfWord *findWord(const QList<PdfWord> &words, const QString &text)
{
    for (const PdfWord &w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

} // namespace

class TestPdfPrinter : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString out() const { return dir.filePath(QStringLiteral("打印输出")); }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY(dir.isValid());
    }

    void letterSitsWhereItWasPut()
    {
        QtPrinter printer(out());
        printer.setForcePdf(true);
        QVERIFY(printer.toPdf());
        QCOMPARE(printer.deviceName(), QStringLiteral("PDF"));
        printer.setPageSize(11906, 16838);
        QCOMPARE(printer.scaleHeight(), 16838.0); // zero margins: the whole page
        printer.setFontName(QStringLiteral("宋体"));
        printer.setFontSize(20);
        printer.setCurrentX(1671);
        printer.setCurrentY(1685);
        printer.print(QStringLiteral("T"));
        const double secondLine = printer.currentY();
        printer.print(QStringLiteral("中文"));
        printer.endDoc();

        const QString path = printer.lastPdfPath();
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(out()).absoluteFilePath());
        QVERIFY2(QRegularExpression(QStringLiteral("^打印-\\d{8}-\\d{6}-\\d+\\.pdf$")).match(QFileInfo(path).fileName()).hasMatch(),
                 qPrintable(path));

        const PdfText pdf = readPdfWords(path);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), 1);
        // 11906 x 16838 twips is 595.3 x 841.9 points; the PDF page is kept in whole points.
        QVERIFY2(qAbs(pdf.pages[0].width - 11906 / 20.0) < 1, qPrintable(QString::number(pdf.pages[0].width)));
        QVERIFY2(qAbs(pdf.pages[0].height - 16838 / 20.0) < 1, qPrintable(QString::number(pdf.pages[0].height)));
        const QList<PdfWord> words = wordsOfPage(pdf, 1);
        QCOMPARE(words.size(), 2);
        const PdfWord *t = findWord(words, QStringLiteral("T"));
        QVERIFY(t);
        // X: the word box starts at the pen position, give or take the letter's side bearing.
        QVERIFY2(qAbs(t->xMin - 1671 / 20.0) < 1.5, qPrintable(QString::number(t->xMin)));
        // Y: the text's top is at 1685 twips = 84.25 pt. pdftotext reports the font's box, not the ink:
        // its top is the ascent above the baseline as poppler reads it from the embedded font, while the
        // baseline was placed with the ascent Qt measured on the printer. With Noto Serif CJK both agree
        // (84.25 here); another face or a rounded ascent may put the box top somewhat lower, so yMin may
        // be up to 3 pt (15% of the 20 pt size) below the text top, and no more than half a point above.
        QVERIFY2(t->yMin > 1685 / 20.0 - 0.5 && t->yMin < 1685 / 20.0 + 3, qPrintable(QString::number(t->yMin)));
        // The box is about one font size high: 20 pt drawn as 20 pt, not scaled by the device.
        QVERIFY2(t->yMax - t->yMin > 15 && t->yMax - t->yMin < 30, qPrintable(QString::number(t->yMax - t->yMin)));

        // The next line starts at the left edge, one line lower, and Chinese text comes through.
        const PdfWord *c = findWord(words, QStringLiteral("中文"));
        QVERIFY(c);
        QVERIFY2(qAbs(c->xMin) < 1.5, qPrintable(QString::number(c->xMin)));
        QVERIFY2(c->yMin > secondLine / 20 - 0.5 && c->yMin < secondLine / 20 + 3, qPrintable(QString::number(c->yMin)));
    }

    void twoPagesInOneJobMakeOneFile()
    {
        const QString folder = dir.filePath(QStringLiteral("two"));
        QtPrinter printer(folder);
        printer.setForcePdf(true);
        printer.setFontSize(12);
        printer.setCurrentX(1440);
        printer.setCurrentY(1440);
        printer.print(QStringLiteral("Alpha")); // words without ligatures ("fi" would come back as one glyph)
        printer.newPage();
        printer.setCurrentX(2880);
        printer.setCurrentY(2880);
        printer.print(QStringLiteral("Bravo"));
        printer.newPage(); // deferred: no blank third page
        printer.endDoc();

        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
        const PdfText pdf = readPdfWords(printer.lastPdfPath());
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), 2);
        // No size set: A4 portrait.
        QVERIFY(qAbs(pdf.pages[0].width - 595) < 1 && qAbs(pdf.pages[0].height - 842) < 1);
        const QList<PdfWord> first = wordsOfPage(pdf, 1);
        QCOMPARE(first.size(), 1);
        QCOMPARE(first[0].text, QStringLiteral("Alpha"));
        QVERIFY(qAbs(first[0].xMin - 72) < 1.5);
        const QList<PdfWord> second = wordsOfPage(pdf, 2);
        QCOMPARE(second.size(), 1);
        QCOMPARE(second[0].text, QStringLiteral("Bravo"));
        QVERIFY(qAbs(second[0].xMin - 144) < 1.5);
    }

    void eachJobItsOwnFileAndLandscape()
    {
        const QString folder = dir.filePath(QStringLiteral("jobs"));
        QtPrinter printer(folder);
        printer.setForcePdf(true);
        printer.print(QStringLiteral("one"));
        printer.endDoc();
        const QString first = printer.lastPdfPath();
        printer.setOrientation(Orientation::Landscape);
        printer.setPageSize(13041, 7201); // 230 x 127 mm, turned
        QCOMPARE(printer.width(), 7201.0);
        printer.print(QStringLiteral("two"));
        printer.endDoc();
        QVERIFY(printer.lastPdfPath() != first);
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 2);
        const PdfText pdf = readPdfWords(printer.lastPdfPath());
        QCOMPARE(pdf.pages.size(), 1);
        QVERIFY2(qAbs(pdf.pages[0].width - 7201 / 20.0) < 1, qPrintable(QString::number(pdf.pages[0].width)));
        QVERIFY2(qAbs(pdf.pages[0].height - 13041 / 20.0) < 1, qPrintable(QString::number(pdf.pages[0].height)));
    }

    void programEndEndsTheJob()
    {
        QString path;
        {
            QtPrinter printer(dir.filePath(QStringLiteral("end")));
            printer.setForcePdf(true);
            printer.print(QStringLiteral("open"));
            path = printer.lastPdfPath();
        }
        const PdfText pdf = readPdfWords(path);
        QCOMPARE(pdf.pages.size(), 1);
        QVERIFY(pdf.find(QStringLiteral("open")));
    }
};

QTEST_MAIN(TestPdfPrinter)
#include "test_pdf_printer.moc"
