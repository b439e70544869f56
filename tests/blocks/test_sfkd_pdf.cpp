#include "../waybill/waybillfixture.h"
#include "platform/qtprinter.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"
#include "waybill/blocks/sfkd.h"

using namespace mq;
using namespace mq::test;

// The SF waybill printed through the real printer layer to a PDF and read back:
// the fields at their places plus the print adjustment, the contents block in the
// size saved for it, the other blocks in the default size.
class TestSfkdPdf : public QObject {
    Q_OBJECT

private slots:
    void blocksPrintInTheirSizes()
    {
        PdfPlatform p;
        const QString folder = p.programFolder();
        QVERIFY(seedSender(folder));
        QVERIFY(seedCustomers(folder));
        QVERIFY(seedAdjustment(folder, "57", "114"));
        QVERIFY(writeFile(QDir(folder).filePath("sfsy.ini"), {"[MyApp]", "text48=14", "text64=7551234567"}));
        {
            sfkd w(p);
            w.show();
            QCoreApplication::processEvents(); // the first activation
            enter(w, "Text26", "文件");
            click(w, "Command3");
            click(w, "Command7"); // the window's job ends with it
        }
        const PdfText t = readPdfWords(p.pdfPrinter().lastPdfPath());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);

        // pdftotext boxes a word from its left edge and the top of the font's
        // ascent: a few twips of tolerance.
        const struct {
            const char *text;
            double x, y, size;
        } expected[] = {
            {"杭州穆桥软件", 2030 + 57, 2030 + 114, 11}, // sender company
            {"上海远方贸易", 2030 + 57, 4060 + 114, 11}, // recipient company
            {"文件", 2030 + 57, 6090 + 114, 14},         // contents
            {"7551234567", 8550 + 57, 5187 + 114, 11},   // account number
        };
        // A word's box is as high as its face's ascent and descent at its size:
        // the height per point of the first word is the measure of the others.
        const PdfWord *first = t.find(QString::fromUtf8(expected[0].text));
        QVERIFY(first);
        const double perPoint = (first->yMax - first->yMin) / expected[0].size;
        for (const auto &e : expected) {
            const PdfWord *word = t.find(QString::fromUtf8(e.text));
            QVERIFY2(word, e.text);
            QVERIFY2(qAbs(word->xTwips() - e.x) <= 3, qPrintable(QString::number(word->xTwips())));
            QVERIFY2(qAbs(word->yTwips() - e.y) <= 3, qPrintable(QString::number(word->yTwips())));
            const double size = (word->yMax - word->yMin) / perPoint;
            QVERIFY2(qAbs(size - e.size) <= 0.3, qPrintable(QString::number(size)));
        }
        Database::closeAll();
    }
};

QTEST_MAIN(TestSfkdPdf)
#include "test_sfkd_pdf.moc"
