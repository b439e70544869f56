#include "labelfixture.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

using namespace mq;
using namespace mq::test;

namespace {

// A page of the PDF as a grey image at 144 dpi (a twip is a tenth of a pixel).
QImage pageImage(const QString &pdf, int page)
{
    QTemporaryDir dir;
    QProcess p;
    p.start("pdftoppm", {"-r", "144", "-gray", "-f", QString::number(page), "-l", QString::number(page), pdf,
                         dir.filePath("page")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QStringList files = QDir(dir.path()).entryList({"page*.pgm"});
    return files.isEmpty() ? QImage() : QImage(dir.filePath(files.first()));
}

// Whether something dark is drawn within two pixels of a point given in twips.
bool inkNear(const QImage &image, double xTwips, double yTwips)
{
    const int cx = qRound(xTwips / 10), cy = qRound(yTwips / 10);
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x)
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 160)
                return true;
    return false;
}

} // namespace

// Labels with cut lines printed through the real printer layer to a PDF and read
// back: one A4 page per sheet, the lines at their twips plus the print adjustment.
class TestLabelsPdf : public QObject {
    Q_OBJECT

private slots:
    void thirtyOneCustomersOnTwoA4Pages()
    {
        PdfPlatform p;
        seedLabelCustomers(p.programFolder(), 31);
        seedLabelAdjustment(p.programFolder(), "57", "114.5");
        {
            const std::unique_ptr<FormWindow> w = openWindow(p, "bqdy");
            click(*w, "Command2");
            QCOMPARE(static_cast<ScriptedDialogs &>(p.dialogs()).last()->message.title, QString("提示"));
        }
        const QString pdf = p.pdfPrinter().lastPdfPath();
        QVERIFY(!pdf.isEmpty());
        const PdfText t = readPdfWords(pdf);
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 2);
        for (const PdfPage &page : t.pages) {
            QCOMPARE(qRound(page.width), 595);
            QCOMPARE(qRound(page.height), 842);
        }

        // 114.5 rounds to 114. pdftotext boxes a word from its left edge and the top
        // of the font's ascent: a few twips of tolerance.
        const double dx = 57, dy = 114;
        const struct {
            QString text;
            int page;
            double x, y;
        } expected[] = {
            {postCodeOf(1), 1, 300, 200},      {addressOf(1), 1, 300, 550},   {companyOf(1), 1, 300, 900},
            {contactOf(30), 1, 8950, 15200},   {companyOf(29), 1, 4100, 14850}, {postCodeOf(31), 2, 300, 200},
            {contactOf(31), 2, 1350, 1250},
        };
        for (const auto &e : expected) {
            const PdfWord *word = t.find(e.text);
            QVERIFY2(word, qPrintable(e.text));
            QCOMPARE(word->page, e.page);
            QVERIFY2(qAbs(word->xTwips() - (e.x + dx)) <= 3,
                     qPrintable(e.text + " x " + QString::number(word->xTwips())));
            QVERIFY2(qAbs(word->yTwips() - (e.y + dy)) <= 3,
                     qPrintable(e.text + " y " + QString::number(word->yTwips())));
        }

        // The cut lines: a full sheet is cut under every row and down both gaps to
        // 15600; the second sheet only under and beside its one label.
        const QImage first = pageImage(pdf, 1), second = pageImage(pdf, 2);
        QVERIFY(!first.isNull() && !second.isNull());
        const struct {
            const QImage *page;
            double x, y;
            bool ink;
        } points[] = {
            {&first, 2000, 1650, true},   {&first, 10000, 1650, true}, {&first, 11000, 15600, true},
            {&first, 4000, 15000, true},  {&first, 7800, 900, true},   {&first, 7800, 15000, true},
            {&first, 2000, 1000, false},  {&first, 12400, 1650, false}, {&second, 2000, 1650, true},
            {&second, 4000, 900, true},   {&second, 6000, 1650, false}, {&second, 7800, 900, false},
            {&second, 4000, 2500, false},
        };
        for (const auto &pt : points)
            QVERIFY2(inkNear(*pt.page, pt.x + dx, pt.y + dy) == pt.ink,
                     qPrintable(QString("page %1 at %2, %3").arg(pt.page == &first ? 1 : 2).arg(pt.x).arg(pt.y)));
        Database::closeAll();
    }

    // A 52-character address and a long company in the first and the third column,
    // and a long contact on the last label, read back from the PDF: every character
    // printed, no word past its label's right edge (the cut line, or the sheet's
    // edge) nor below the room before the label's next line or its lower edge.
    void longLinesStayOnTheirLabel()
    {
        using labelsheet::Line;
        PdfPlatform p;
        seedLabelCustomers(p.programFolder(), 30);
        seedLabelAdjustment(p.programFolder(), "57", "114");
        const struct {
            int label;
            Line line;
            const char *field;
            QString text;
        } longs[] = {{1, Line::Address, "dzh", longAddress()},  {3, Line::Address, "dzh", longAddress()},
                     {3, Line::Company, "gsmc", longCompany()}, {14, Line::Company, "gsmc", longCompany()},
                     {26, Line::Address, "dzh", longAddress()}, {30, Line::Contact, "lxr", longCompany()}};
        for (const auto &l : longs)
            setLabelCustomerField(p.programFolder(), l.label, l.field, l.text);
        {
            const std::unique_ptr<FormWindow> w = openWindow(p, "bqdy");
            click(*w, "Command2");
        }
        const PdfText t = readPdfWords(p.pdfPrinter().lastPdfPath());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);
        const double dx = 57, dy = 114, tolerance = 20, pageRight = t.pages.first().width * 20;
        for (const auto &l : longs) {
            const labelsheet::Point at = labelsheet::linePosition(l.label, l.line);
            const labelsheet::Room room = labelsheet::roomOf(l.label, l.line);
            const double left = dx + at.x, top = dy + at.y, right = dx + labelsheet::rightEdgeOf(l.label);
            QList<PdfWord> words;
            for (const PdfWord &word : t.words)
                if (word.xTwips() >= left - tolerance && word.xTwips() < right && word.yTwips() >= top - tolerance &&
                    word.yTwips() < top + room.height - tolerance)
                    words << word;
            std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
                return qAbs(a.yMin - b.yMin) > 1 ? a.yMin < b.yMin : a.xMin < b.xMin;
            });
            QString printed;
            for (const PdfWord &word : words) {
                printed += word.text;
                const QString where = QString("label %1: %2").arg(l.label).arg(word.text);
                QVERIFY2(word.xMax * 20 <= std::min(right, pageRight), qPrintable(where + " right"));
                QVERIFY2(word.yMax * 20 <= top + room.height + tolerance, qPrintable(where + " below"));
            }
            QCOMPARE(printed, l.text);
            if (l.text == longAddress())
                QVERIFY(words.size() >= 2); // wrapped
        }
        Database::closeAll();
    }

    // A press that prints nothing (a sheet count of 0) leaves another window's open
    // job alone when the label window closes; a label job ends with its window.
    void closingEndsOnlyItsOwnJob()
    {
        PdfPlatform p;
        seedLabelCustomers(p.programFolder(), 45);
        Printer &printer = p.printer();
        printer.print(QStringLiteral("another window"));
        QVERIFY(printer.jobOpen());
        {
            const std::unique_ptr<FormWindow> label = openWindow(p, "bqdy");
            FormWindow &w = *label;
            w.setText("Text136", "0");
            click(w, "Command5");
            w.close();
        }
        QVERIFY(printer.jobOpen());
        printer.endDoc();
        {
            const std::unique_ptr<FormWindow> label = openWindow(p, "bqdy");
            FormWindow &w = *label;
            w.setText("Text136", "1");
            click(w, "Command5"); // stops after one sheet, its job open
            QVERIFY(printer.jobOpen());
            w.close();
        }
        QVERIFY(!printer.jobOpen());
        const PdfText t = readPdfWords(p.pdfPrinter().lastPdfPath());
        QCOMPARE(t.pages.size(), 1);
        QVERIFY(t.find(postCodeOf(30)));
        Database::closeAll();
    }
};

QTEST_MAIN(TestLabelsPdf)
#include "test_labels_pdf.moc"
