/*
 * Seeds a customer database and a settings file with known offsets, presses one print button, then
 * compares the page size and word positions in the PDF with the layout plus those offsets. Both
 * files are written before the window is built.
 */
#include "envelopes/envelopefixture.h"
#include "platform/qtprinter.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"

using namespace mq;
using namespace mq::test;

// A C5 envelope through the real printer layer to a PDF, read back.
class TestEnvelopePdf : public QObject {
    Q_OBJECT

private slots:
    void c5Envelope()
    {
        PdfPlatform p;
        QtPrinter *pdf = &p.pdfPrinter();
        QVERIFY(seedSecondDatabase(p.programFolder(), kCustomers, "100", "10.5"));
        QVERIFY(writeFile(QDir(p.programFolder()).filePath("mqnsoft.ini"),
                          {"[MyApp]", "text35=57", "text36=114", "text40=-57", "text39=14"}));
        {
            fivetolm w(p);
            w.show();
            QCoreApplication::processEvents(); // the first activation
            click(w, "Command1");              // 打印C5(7): one job
            QVERIFY(!p.printer().jobOpen());
        }
        QVERIFY(!pdf->lastPdfPath().isEmpty());
        const PdfText t = readPdfWords(pdf->lastPdfPath());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);
        // 14000 x 12000 twips.
        QVERIFY2(qAbs(t.pages[0].width - 700) <= 1, qPrintable(QString::number(t.pages[0].width)));
        QVERIFY2(qAbs(t.pages[0].height - 600) <= 1, qPrintable(QString::number(t.pages[0].height)));

        // Positions in twips: layout place, plus the overall offset, plus the line's own. The
        // stored 10.5 down counts as 10, as C5 rounds halves to even, so the recipient company
        // lands at 2980, 3331.
        const struct {
            QString text;
            double x, y;
        } expected[] = {
            {kCustomers[0].gsmc, 2823 + 100 + 57, 3207 + 10 + 114}, // recipient company, its offsets
            {kCustomers[0].lxr, 3023 + 100, 3790 + 10},            // recipient contact
            {kSender.gsmc, 9281 + 100, 6857 + 10},                  // sender company
        };
        for (const auto &e : expected) {
            const PdfWord *word = t.find(e.text);
            QVERIFY2(word, qPrintable(e.text));
            // Three twips is 0.15 point, far less than the smallest offset tested, 10.
            QVERIFY2(qAbs(word->xTwips() - e.x) <= 3, qPrintable(QString::number(word->xTwips())));
            QVERIFY2(qAbs(word->yTwips() - e.y) <= 3, qPrintable(QString::number(word->yTwips())));
        }
        Database::closeAll();
    }
};

QTEST_MAIN(TestEnvelopePdf)
#include "test_envelope_pdf.moc"
