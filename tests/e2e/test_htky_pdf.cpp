#include "../waybill/waybillfixture.h"
#include "platform/qtprinter.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"
#include "support/windowtest.h"
#include "ui/datagrid.h"
#include "waybill/fixed/htky.h"

using namespace mq;
using namespace mq::test;

namespace {

// The word of that text nearest to a place (the capitals repeat "零").
const PdfWord *nearest(const PdfText &t, const QString &text, double x, double y)
{
    const PdfWord *best = nullptr;
    auto distance = [&](const PdfWord &w) { return qAbs(w.xTwips() - x) + qAbs(w.yTwips() - y); };
    for (const PdfWord &w : t.words)
        if (w.text == text && (!best || distance(w) < distance(*best)))
            best = &w;
    return best;
}

} // namespace

// The Huitong waybill printed through the real printer layer to a PDF and read back:
// the fields at their fixed places plus the print adjustment.
class TestHtkyPdf : public QObject {
    Q_OBJECT

private slots:
    void fieldsLandAtTheirPlacesPlusTheAdjustment()
    {
        PdfPlatform p;
        QtPrinter *pdf = &p.pdfPrinter();
        const QString folder = p.programFolder();
        QVERIFY(seedCustomers(folder));
        QVERIFY(seedAdjustment(folder, "57", "114.5"));
        {
            htky w(p);
            w.show();
            QCoreApplication::processEvents(); // the first activation
            qobject_cast<DataGrid *>(w.control("DataGrid1"))->clickRow(0);
            type(w, "Text41", "4081");
            click(w, "Command2");
            QCOMPARE(w.text("Text28"), QString("肆"));
            click(w, "Command3");
            p.printer().endDoc();
        }
        QVERIFY(!pdf->lastPdfPath().isEmpty());
        const PdfText t = readPdfWords(pdf->lastPdfPath());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);

        // 114.5 rounds to 114 (halves to the even neighbour). pdftotext boxes a word
        // from its left edge and the top of the font's ascent: a few twips of tolerance.
        const double dx = 57, dy = 114;
        const struct {
            const char *text;
            double x, y;
        } expected[] = {
            {"赵六", 7579, 1749},        // recipient contact (the first customer's)
            {"13700001111", 10221, 3548}, // recipient mobile
            {"零", 2873, 4364},          // 万
            {"肆", 3456, 4364},          // 仟
            {"零", 4039, 4364},          // 佰
            {"捌", 4622, 4364},          // 拾
            {"壹", 5205, 4364},          // 元
        };
        for (const auto &e : expected) {
            const PdfWord *word = nearest(t, QString::fromUtf8(e.text), e.x + dx, e.y + dy);
            QVERIFY2(word, e.text);
            QVERIFY2(qAbs(word->xTwips() - (e.x + dx)) <= 3,
                     qPrintable(QString::fromUtf8(e.text) + " x " + QString::number(word->xTwips())));
            QVERIFY2(qAbs(word->yTwips() - (e.y + dy)) <= 3,
                     qPrintable(QString::fromUtf8(e.text) + " y " + QString::number(word->yTwips())));
        }
        Database::closeAll();
    }
};

QTEST_MAIN(TestHtkyPdf)
#include "test_htky_pdf.moc"
