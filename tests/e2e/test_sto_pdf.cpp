#include "records/database.h"
#include "records/view.h"
#include "platform/qtprinter.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"
#include "support/windowtest.h"
#include "ui/datagrid.h"
#include "waybill/core/stkd.h"
#include <QTemporaryDir>

using namespace mq;
using namespace mq::test;

namespace {

bool setFields(const QString &folder, const QString &table, const QList<std::pair<const char *, QString>> &fields)
{
    View v(folder, DbFile::Main, table);
    if (!v.queryAll() || !v.hasCurrent())
        return false;
    for (const auto &[name, value] : fields)
        v.setField(QString::fromLatin1(name), value);
    return v.update();
}

// The word of that text nearest the top of the page (the sender contact is also
// the signature, lower down).
const PdfWord *topmost(const PdfText &t, const QString &text)
{
    const PdfWord *best = nullptr;
    for (const PdfWord &w : t.words)
        if (w.text == text && (!best || w.yMin < best->yMin))
            best = &w;
    return best;
}

} // namespace

// The STO waybill printed through the real printer layer to a PDF and read back.
class TestStoPdf : public QObject {
    Q_OBJECT

private slots:
    void fieldsLandWhereTheOffsetsSay()
    {
        PdfPlatform p;
        QtPrinter *pdf = &p.pdfPrinter();
        const QString folder = p.programFolder();
        QVERIFY(setFields(folder, "bssz", {{"lxr", "王五"}}));
        QVERIFY(setFields(folder, "khb", {{"lxr", "赵六"}, {"dzh", "南京路"}}));
        QVERIFY(setFields(folder, "dytj", {{"djpzup", "57"}, {"djpzleft", "114"}}));
        {
            stkd w(p);
            w.show();
            QCoreApplication::processEvents(); // the first activation
            qobject_cast<DataGrid *>(w.control("DataGrid1"))->clickRow(0);
            click(w, "Command3");
            p.printer().endDoc();
        }
        QVERIFY(!pdf->lastPdfPath().isEmpty());
        const PdfText t = readPdfWords(pdf->lastPdfPath());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);

        // pdftotext boxes a word from its left edge and the top of the font's
        // ascent, in hundredths of a point: a few twips of tolerance.
        const struct {
            const char *text;
            double x, y;
        } expected[] = {
            {"王五", 1995 + 57, 1710 + 114}, // sender contact
            {"赵六", 7695 + 57, 1710 + 114}, // recipient contact
            {"南京路", 6555 + 57, 2736 + 114}, // recipient address
        };
        for (const auto &e : expected) {
            const PdfWord *word = topmost(t, QString::fromUtf8(e.text));
            QVERIFY2(word, e.text);
            QVERIFY2(qAbs(word->xTwips() - e.x) <= 3, qPrintable(QString::number(word->xTwips())));
            QVERIFY2(qAbs(word->yTwips() - e.y) <= 3, qPrintable(QString::number(word->yTwips())));
        }
        Database::closeAll();
    }

    // Without a printer the waybills of one window go into one PDF file, finished
    // when the window closes so that the user can open it.
    void closingTheWindowFinishesItsPdf()
    {
        PdfPlatform p;
        {
            stkd w(p);
            w.show();
            QCoreApplication::processEvents();
            click(w, "Command3");
            click(w, "Command3");
            QVERIFY(p.printer().jobOpen());
            click(w, "Command7"); // 退出(&X)
        }
        QVERIFY(!p.printer().jobOpen());
        const PdfText t = readPdfWords(p.pdfPrinter().lastPdfPath());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 2);
        Database::closeAll();
    }

    // On a printer the job stays open across windows until an end of document.
    void onAPrinterTheJobOutlivesTheWindow()
    {
        TestPlatform p;
        {
            stkd w(p);
            w.show();
            QCoreApplication::processEvents();
            click(w, "Command3");
            click(w, "Command7");
        }
        QVERIFY(p.printer().jobOpen());
        QCOMPARE(p.recorder().jobCount(), 1);
        Database::closeAll();
    }
};

QTEST_MAIN(TestStoPdf)
#include "test_sto_pdf.moc"
