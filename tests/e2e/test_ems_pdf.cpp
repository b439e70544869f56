#include "records/database.h"
#include "records/view.h"
#include "platform/qtprinter.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"
#include "support/windowtest.h"
#include "ui/datagrid.h"
#include "waybill/ems/ems.h"
#include <QDir>
#include <QFile>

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

bool writeLayout(const QString &folder, const QByteArray &text)
{
    QFile f(QDir(folder).filePath("ems.ini"));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// The word of that text nearest the top of the page.
const PdfWord *topmost(const PdfText &t, const QString &text)
{
    const PdfWord *best = nullptr;
    for (const PdfWord &w : t.words)
        if (w.text == text && (!best || w.yMin < best->yMin))
            best = &w;
    return best;
}

} // namespace

// The EMS domestic waybill printed through the real printer layer to a PDF and
// read back: its own overall offset and per-field offsets, not the adjustment.
class TestEmsPdf : public QObject {
    Q_OBJECT

private slots:
    void fieldsLandWhereTheSettingsSay()
    {
        PdfPlatform p;
        const QString folder = p.programFolder();
        QVERIFY(setFields(folder, "bssz", {{"lxr", "王五"}, {"yb1", "3"}}));
        QVERIFY(setFields(folder, "khb", {{"lxr", "赵六"}, {"dzh", "南京路"}}));
        QVERIFY(setFields(folder, "dytj", {{"djpzup", "570"}, {"djpzleft", "570"}})); // not used by ems
        // Overall 1 mm right and 2 mm down; the contacts 1 mm right, the sender row 2 mm down.
        QVERIFY(writeLayout(folder, "[Myapp]\r\ntext1=57\r\ntext31=114\r\ntext37=57\r\ntext38=114\r\n"));
        {
            ems w(p);
            w.show();
            QCoreApplication::processEvents(); // the first activation
            qobject_cast<DataGrid *>(w.control("DataGrid1"))->clickRow(0);
            click(w, "Command3");
            p.printer().endDoc();
        }
        const PdfText t = readPdfWords(p.pdfPrinter().lastPdfPath());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);

        // pdftotext boxes a word from its left edge and the top of the font's
        // ascent, in hundredths of a point: a few twips of tolerance.
        const struct {
            const char *text;
            double x, y;
        } expected[] = {
            {"王五", 1824 + 57 + 57, 1539 + 114 + 114},  // sender contact
            {"赵六", 1824 + 57 + 57, 3306 + 114},        // recipient contact
            {"南京路", 1653 + 57, 4047 + 114},           // recipient address
            {"3", 4959 + 57, 2736 + 114},                // first sender post-code digit
        };
        for (const auto &e : expected) {
            const PdfWord *word = topmost(t, QString::fromUtf8(e.text));
            QVERIFY2(word, e.text);
            QVERIFY2(qAbs(word->xTwips() - e.x) <= 3, qPrintable(QString::number(word->xTwips())));
            QVERIFY2(qAbs(word->yTwips() - e.y) <= 3, qPrintable(QString::number(word->yTwips())));
        }
        Database::closeAll();
    }
};

QTEST_MAIN(TestEmsPdf)
#include "test_ems_pdf.moc"
