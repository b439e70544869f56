#include "platform/qtprinter.h"
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace mq;

namespace {

struct Word {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct Page {
    double width = 0, height = 0; // points
    QList<Word> words;
};

// The pages and words of a PDF as `pdftotext -bbox` reads them, in points from the top left.
// Words are NFKC-normalised: the CJK faces share some glyphs with the Kangxi radicals
// (文 and U+2F42), and the text layer may name the radical.
QList<Page> readPdf(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<Page> pages;
    static const QRegularExpression tag(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages << Page{m.captured(1).toDouble(), m.captured(2).toDouble(), {}};
        } else if (!pages.isEmpty()) {
            pages.last().words << Word{m.captured(7).normalized(QString::NormalizationForm_KC), m.captured(3).toDouble(), m.captured(4).toDouble(),
                                       m.captured(5).toDouble(), m.captured(6).toDouble()};
        }
    }
    return pages;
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

        const QList<Page> pages = readPdf(path);
        QCOMPARE(pages.size(), 1);
        // 11906 x 16838 twips is 595.3 x 841.9 points; the PDF page is kept in whole points.
        QVERIFY2(qAbs(pages[0].width - 11906 / 20.0) < 1, qPrintable(QString::number(pages[0].width)));
        QVERIFY2(qAbs(pages[0].height - 16838 / 20.0) < 1, qPrintable(QString::number(pages[0].height)));
        QCOMPARE(pages[0].words.size(), 2);
        const Word &t = pages[0].words[1].text == QStringLiteral("T") ? pages[0].words[1] : pages[0].words[0];
        QCOMPARE(t.text, QStringLiteral("T"));
        // X: the glyph box starts at the pen position, give or take the letter's side bearing.
        const double x = 1671 / 20.0; // 83.55 pt
        QVERIFY2(qAbs(t.xMin - x) < 1.5, qPrintable(QString::number(t.xMin)));
        // Y: the text's top is at 1685 twips = 84.25 pt. pdftotext reports the font's box, not the ink:
        // its top is the ascent above the baseline as poppler reads it from the embedded font, while the
        // baseline was placed with the ascent Qt measured on the printer. With Noto Serif CJK both agree
        // (84.25 here); another face or a rounded ascent may put the box top somewhat lower, so yMin may
        // be up to 3 pt (15% of the 20 pt size) below the text top, and no more than half a point above.
        const double y = 1685 / 20.0;
        QVERIFY2(t.yMin > y - 0.5 && t.yMin < y + 3, qPrintable(QString::number(t.yMin)));
        // The box is about one font size high: 20 pt drawn as 20 pt, not scaled by the device.
        QVERIFY2(t.yMax - t.yMin > 15 && t.yMax - t.yMin < 30, qPrintable(QString::number(t.yMax - t.yMin)));

        // The next line starts at the left margin, one line lower, and Chinese text comes through.
        const Word &c = pages[0].words[0].text == QStringLiteral("T") ? pages[0].words[1] : pages[0].words[0];
        QCOMPARE(c.text, QStringLiteral("中文"));
        QVERIFY2(qAbs(c.xMin) < 1.5, qPrintable(QString::number(c.xMin)));
        QVERIFY2(c.yMin > secondLine / 20 - 0.5 && c.yMin < secondLine / 20 + 3, qPrintable(QString::number(c.yMin)));
    }

    void twoPagesInOneJobMakeOneFile()
    {
        const QString folder = dir.filePath(QStringLiteral("two"));
        QtPrinter printer(folder);
        printer.setForcePdf(true);
        printer.setFontSize(12);
        printer.setCurrentX(1440);
        printer.setCurrentY(1440);
        printer.print(QStringLiteral("Alpha"));
        printer.newPage();
        printer.setCurrentX(2880);
        printer.setCurrentY(2880);
        printer.print(QStringLiteral("Bravo"));
        printer.newPage(); // deferred: no blank third page
        printer.endDoc();

        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
        const QList<Page> pages = readPdf(printer.lastPdfPath());
        QCOMPARE(pages.size(), 2);
        // No size set: A4 portrait.
        QVERIFY(qAbs(pages[0].width - 595) < 1 && qAbs(pages[0].height - 842) < 1);
        QCOMPARE(pages[0].words.size(), 1);
        QCOMPARE(pages[0].words[0].text, QStringLiteral("Alpha"));
        QVERIFY(qAbs(pages[0].words[0].xMin - 72) < 1.5);
        QCOMPARE(pages[1].words.size(), 1);
        QCOMPARE(pages[1].words[0].text, QStringLiteral("Bravo"));
        QVERIFY(qAbs(pages[1].words[0].xMin - 144) < 1.5);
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
        const QList<Page> pages = readPdf(printer.lastPdfPath());
        QCOMPARE(pages.size(), 1);
        QVERIFY2(qAbs(pages[0].width - 7201 / 20.0) < 1, qPrintable(QString::number(pages[0].width)));
        QVERIFY2(qAbs(pages[0].height - 13041 / 20.0) < 1, qPrintable(QString::number(pages[0].height)));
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
        const QList<Page> pages = readPdf(path);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].words.value(0).text, QStringLiteral("open"));
    }
};

QTEST_MAIN(TestPdfPrinter)
#include "test_pdf_printer.moc"
