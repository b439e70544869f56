#include "records/database.h"
#include "records/view.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"
#include "support/windowtest.h"
#include "waybill/fixed/cywl.h"

using namespace mq;
using namespace mq::test;

namespace {

bool setFirstRow(const QString &folder, const QString &table, const QList<std::pair<const char *, QString>> &fields)
{
    View v(folder, DbFile::Main, table);
    if (!v.queryAll() || v.isEmpty())
        return false;
    for (const auto &[name, value] : fields)
        v.setField(QString::fromLatin1(name), value);
    return v.update();
}

} // namespace

// The Changyu waybill through the real printer layer to a PDF and read back: one
// job of one page on the carrier's 230 x 127 mm paper, the fields at their places
// plus the print adjustment.
class TestCywlPdf : public QObject {
    Q_OBJECT

private slots:
    void oneJobOnTheChangyuPaper()
    {
        PdfPlatform p;
        const QString folder = p.programFolder();
        QVERIFY(setFirstRow(folder, "bssz", {{"gsmc", "Muqiao"}, {"lxr", "Lisi"}}));
        QVERIFY(setFirstRow(folder, "khb", {{"lxr", "Hans"}}));
        QVERIFY(setFirstRow(folder, "dytj", {{"djpzup", "57"}, {"djpzleft", "28.5"}}));
        {
            cywl w(p);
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
        QVERIFY2(qAbs(t.pages[0].width - 230 / 25.4 * 72) < 0.5, qPrintable(QString::number(t.pages[0].width)));
        QVERIFY2(qAbs(t.pages[0].height - 127 / 25.4 * 72) < 0.5, qPrintable(QString::number(t.pages[0].height)));

        // X moves by 57 twips, Y by 28.5 rounded half to even: 28.
        const struct {
            const char *text;
            double x, y;
        } expected[] = {
            {"Muqiao", 1458 + 57, 2524 + 28}, // sender company
            {"Lisi", 2915 + 57, 4081 + 28},   // the signature
            {"Hans", 7579 + 57, 2757 + 28},   // recipient name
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

QTEST_MAIN(TestCywlPdf)
#include "test_cywl_pdf.moc"
