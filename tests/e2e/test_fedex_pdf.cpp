#include "platform/qtprinter.h"
#include "records/database.h"
#include "records/view.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"
#include "support/windowtest.h"
#include "waybill/general/fedex.h"

using namespace mq;
using namespace mq::test;

namespace {

// Sets fields of the last row of a table.
bool setLastRow(const QString &folder, const QString &table, const QList<std::pair<const char *, QString>> &fields)
{
    View v(folder, DbFile::Main, table);
    if (!v.queryAll() || v.isEmpty())
        return false;
    v.moveLast();
    for (const auto &[name, value] : fields)
        v.setField(QString::fromLatin1(name), value);
    return v.update();
}

} // namespace

// The FedEx waybill printed through the real printer layer to a PDF and read back:
// the page is the FedEx paper form, the fields sit at their places plus the print
// adjustment.
class TestFedexPdf : public QObject {
    Q_OBJECT

private slots:
    void fieldsLandOnTheFedexPaper()
    {
        PdfPlatform p;
        const QString folder = p.programFolder();
        QVERIFY(setLastRow(folder, "bssz", {{"lxr", "Lisi"}, {"gsmc", "Muqiao"}}));
        QVERIFY(setLastRow(folder, "khb", {{"lxr", "Hans"}, {"shi", "Berlin"}}));
        QVERIFY(setLastRow(folder, "dytj", {{"djpzup", "12.5"}, {"djpzleft", "114.5"}}));
        {
            fedex w(p);
            w.show();
            QCoreApplication::processEvents(); // the first activation
            click(w, "Command3");
            QVERIFY(!p.printer().jobOpen()); // the press ended its job
        }
        const QString pdf = p.pdfPrinter().lastPdfPath();
        QVERIFY(!pdf.isEmpty());
        const PdfText t = readPdfWords(pdf);
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);
        // 252 mm by 185 mm, in points.
        QVERIFY2(qAbs(t.pages[0].width - 252 / 25.4 * 72) < 0.5, qPrintable(QString::number(t.pages[0].width)));
        QVERIFY2(qAbs(t.pages[0].height - 185 / 25.4 * 72) < 0.5, qPrintable(QString::number(t.pages[0].height)));

        // X moves by 12.5 twips, Y by 114.5 rounded half to even: 114.
        const struct {
            const char *text;
            double x, y;
        } expected[] = {
            {"Lisi", 2740 + 12.5, 1458 + 114},   // sender contact
            {"Muqiao", 2332 + 12.5, 2000 + 114}, // sender company
            {"Hans", 2624 + 12.5, 4372 + 114},   // recipient contact
            {"Berlin", 2041 + 12.5, 6263 + 114}, // recipient city
        };
        for (const auto &e : expected) {
            const PdfWord *word = t.find(QString::fromLatin1(e.text));
            QVERIFY2(word, e.text);
            QVERIFY2(qAbs(word->xTwips() - e.x) <= 3, qPrintable(QString("%1 x %2").arg(e.text).arg(word->xTwips())));
            QVERIFY2(qAbs(word->yTwips() - e.y) <= 3, qPrintable(QString("%1 y %2").arg(e.text).arg(word->yTwips())));
        }
        Database::closeAll();
    }
};

QTEST_MAIN(TestFedexPdf)
#include "test_fedex_pdf.moc"
