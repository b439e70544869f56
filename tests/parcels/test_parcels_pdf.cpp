#include "parcelfixture.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"

using namespace mq;
using namespace mq::test;

namespace {

// A word's place read back from the PDF is within a few twips of where it was
// printed (pdftotext boxes a word from the top of the font's ascent).
void verifyAt(const PdfText &t, const QString &text, double x, double y, int page = 1)
{
    const PdfWord *found = nullptr;
    for (const PdfWord &w : t.words)
        if (w.text == text && w.page == page)
            found = &w;
    if (!found) {
        QStringList all;
        for (const PdfWord &w : t.words)
            all << w.text;
        QFAIL(qPrintable(text + " not on page " + QString::number(page) + ": " + all.join(' ')));
    }
    QVERIFY2(qAbs(found->xTwips() - x) <= 3, qPrintable(text + " x " + QString::number(found->xTwips())));
    QVERIFY2(qAbs(found->yTwips() - y) <= 3, qPrintable(text + " y " + QString::number(found->yTwips())));
}

} // namespace

// The batch copies and the invoice letter through the real printer layer to PDF.
class TestParcelsPdf : public QObject {
    Q_OBJECT

private slots:
    // Three copies: one PDF of three pages, each with the three lines in place.
    void batchCopiesThreePages()
    {
        PdfPlatform p;
        QVERIFY(seedCustomers(p.programFolder()));
        {
            const std::unique_ptr<FormWindow> w = openWindow(p, "pldy");
            w->setText("Text1", "CompanyLine");
            w->setText("Text2", "AddressLine");
            w->setText("Text4", "3");
            click(*w, "Command1"); // the question answers Yes, its default
        }
        const QString pdf = p.pdfPrinter().lastPdfPath();
        QVERIFY(!pdf.isEmpty());
        const PdfText t = readPdfWords(pdf);
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 3);
        for (int page = 1; page <= 3; ++page) {
            verifyAt(t, "CompanyLine", 2040, 2332, page);
            verifyAt(t, "AddressLine", 1166, 3381, page);
            verifyAt(t, "021-55554444", 2340, 3848, page);
        }
        Database::closeAll();
    }

    // The letter: one page, the amount in capitals at its place plus the second
    // database's print adjustment (114.5 rounds to 114).
    void invoiceLetter()
    {
        PdfPlatform p;
        SecondDatabase data = kSecond;
        data.offsetX = "57";
        data.offsetY = "114.5";
        QVERIFY(seedSecondDatabase(p.programFolder(), data));
        {
            const std::unique_ptr<FormWindow> w = openWindow(p, "fpqsd");
            type(*w, "Text4", "1001");
            QCOMPARE(w->text("Text18"), QString("壹仟零壹元整"));
            click(*w, "Command3");
        }
        const QString pdf = p.pdfPrinter().lastPdfPath();
        QVERIFY(!pdf.isEmpty());
        const PdfText t = readPdfWords(pdf);
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);
        verifyAt(t, "广州南方科技", 1579 + 57, 1960 + 114);
        // "合计金额：" ends where the capitals begin, so the PDF reads both as one
        // word: the capitals are its last six characters, each 12 points wide.
        const PdfWord *amount = nullptr;
        for (const PdfWord &w : t.words)
            if (w.text.endsWith(QStringLiteral("壹仟零壹元整")))
                amount = &w;
        QVERIFY(amount);
        QVERIFY2(qAbs(amount->xTwips() - (1040 + 57)) <= 3, qPrintable(QString::number(amount->xTwips())));
        QVERIFY2(qAbs(amount->xMax * 20 - 6 * 240 - (2240 + 57)) <= 5, qPrintable(QString::number(amount->xMax)));
        QVERIFY2(qAbs(amount->yTwips() - (3160 + 114)) <= 3, qPrintable(QString::number(amount->yTwips())));
        Database::closeAll();
    }
};

QTEST_MAIN(TestParcelsPdf)
#include "test_parcels_pdf.moc"
