#include "general/generalfixture.h"
#include "platform/qtprinter.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"

using namespace mq;
using namespace mq::test;

// The domestic general-purpose waybill, laid out in its editor and printed through
// the real printer layer to a PDF, read back.
class TestTytolmgnPdf : public QObject {
    Q_OBJECT

private slots:
    void savedOffsetMovesTheField()
    {
        PdfPlatform p;
        QtPrinter *pdf = &p.pdfPrinter();
        const QString folder = p.programFolder();
        QVERIFY(seedGeneral(folder));
        QVERIFY(setLayout(folder, "tytolmb", {{"zttzl", "57"}}));
        {
            tytolmgn w(p);
            w.show();
            QCoreApplication::processEvents(); // the first activation
            click(w, "Command11");             // 修改(&M)
            type(w, "Text63", "2");            // sender name, 左右: 114 twips
            type(w, "Text64", "1");            // sender name, 上下: 57 twips
            click(w, "Command9");              // 保存(&S)
            click(w, "Command3");              // 打印(&P): one document
            QVERIFY(!p.printer().jobOpen());
        }
        QVERIFY(!pdf->lastPdfPath().isEmpty());
        const PdfText t = readPdfWords(pdf->lastPdfPath());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);
        // 15000 x 10000 twips, in points.
        QVERIFY(qAbs(t.pages[0].width - 750) <= 1);
        QVERIFY(qAbs(t.pages[0].height - 500) <= 1);

        const struct {
            QString text;
            double x, y;
        } expected[] = {
            {kSender.lxr, 2040 + 57 + 114, 1900 + 57},  // sender contact, saved offset
            {kCustomers[0].lxr, 7579 + 57, 1900},       // recipient contact
            {kCustomers[0].gsmc, 7579 + 57, 2900},      // recipient company
            {"021--55554444", 10000 + 57, 1900},        // recipient phone line
        };
        for (const auto &e : expected) {
            const PdfWord *word = t.find(e.text);
            QVERIFY2(word, qPrintable(e.text));
            QVERIFY2(qAbs(word->xTwips() - e.x) <= 3, qPrintable(QString::number(word->xTwips())));
            QVERIFY2(qAbs(word->yTwips() - e.y) <= 3, qPrintable(QString::number(word->yTwips())));
        }
        Database::closeAll();
    }
};

QTEST_MAIN(TestTytolmgnPdf)
#include "test_tytolmgn_pdf.moc"
