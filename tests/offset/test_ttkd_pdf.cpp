#include "records/database.h"
#include "records/view.h"
#include "platform/qtprinter.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"
#include "support/windowtest.h"
#include "ui/datagrid.h"
#include "waybill/offset/ttkd.h"
#include <QDir>
#include <QFile>

using namespace mq;
using namespace mq::test;

// The TTK waybill printed through the real printer layer to a PDF and read back,
// with an overall offset saved in its layout file.
class TestTtkdPdf : public QObject {
    Q_OBJECT

private slots:
    void fieldsLandWhereTheSavedOffsetsSay()
    {
        PdfPlatform p;
        const QString folder = p.programFolder();
        {
            View v(folder, DbFile::Main, "bssz");
            QVERIFY(v.queryAll() && v.hasCurrent());
            v.setField("lxr", "王五");
            QVERIFY(v.update());
            View c(folder, DbFile::Main, "khb");
            QVERIFY(c.queryAll() && c.hasCurrent());
            c.setField("lxr", "赵六");
            c.setField("dzh", "浙江省杭州市西湖区文三路一百号穆桥大厦九楼");
            QVERIFY(c.update());
        }
        {
            // The print adjustment does not move this window's fields.
            View a(folder, DbFile::Main, "dytj");
            QVERIFY(a.queryAll() && a.hasCurrent());
            a.setField("djpzup", "570");
            a.setField("djpzleft", "570");
            QVERIFY(a.update());
        }
        {
            ttkd w(p);
            w.show();
            QCoreApplication::processEvents(); // the first activation
            click(w, "Command12");
            type(w, "Text84", "1");  // 整体 左右: 57 twips
            type(w, "Text85", "2");  // 整体 上下: 114 twips
            click(w, "Command13");
        }
        {
            ttkd w(p); // reopened: the offsets come from the file
            w.show();
            QCoreApplication::processEvents();
            QCOMPARE(w.text("Text1"), QString("57"));
            qobject_cast<DataGrid *>(w.control("DataGrid1"))->clickRow(0);
            click(w, "Command3");
            p.printer().endDoc();
        }
        const PdfText t = readPdfWords(p.pdfPrinter().lastPdfPath());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);
        const struct {
            const char *text;
            double x, y;
        } expected[] = {
            {"赵六", 7410 + 57, 1824 + 114},                     // recipient contact
            {"浙江省杭州市西湖区文三路一百号穆桥大厦", 7410 + 57, 2850 + 114}, // first address line
            {"九楼", 7410 + 57, 3135 + 114},                     // second address line
        };
        for (const auto &e : expected) {
            const PdfWord *word = nullptr;
            for (const PdfWord &w : t.words)
                if (w.text == QString::fromUtf8(e.text))
                    word = &w;
            QVERIFY2(word, e.text);
            QVERIFY2(qAbs(word->xTwips() - e.x) <= 3, qPrintable(QString::number(word->xTwips())));
            QVERIFY2(qAbs(word->yTwips() - e.y) <= 3, qPrintable(QString::number(word->yTwips())));
        }
        Database::closeAll();
    }
};

QTEST_MAIN(TestTtkdPdf)
#include "test_ttkd_pdf.moc"
