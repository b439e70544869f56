#include "app/dyjsz.h"
#include "records/database.h"
#include "records/view.h"
#include "platform/qtprinter.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"
#include "support/windowtest.h"
#include <QTemporaryDir>

using namespace mq;
using namespace mq::test;

// The print adjustment's test letter, printed through the real printer layer to a
// PDF and read back from it.
class TestTestPrintPdf : public QObject {
    Q_OBJECT

private slots:
    void letterLandsWhereTheOffsetsSay_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<double>("expectX");
        QTest::addColumn<double>("expectY");
        QTest::newRow("no offset") << "0" << "0" << 1671.0 << 1685.0;
        QTest::newRow("57 right, 28.5 down") << "57" << "28.5" << 1728.0 << 1713.0;
        QTest::newRow("5 mm left, 10 mm up") << "-285" << "-570" << 1386.0 << 1115.0;
    }

    void letterLandsWhereTheOffsetsSay()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(double, expectX);
        QFETCH(double, expectY);
        PdfPlatform p;
        QtPrinter *pdf = &p.pdfPrinter();
        const QString folder = p.programFolder();
        {
            View v(folder, DbFile::Main, "dytj");
            v.queryAll();
            v.setField("djpzup", x);
            v.setField("djpzleft", y);
            QVERIFY(v.update());
        }
        dyjsz w(p);
        w.show();
        click(w, "Command2");
        QVERIFY(!pdf->lastPdfPath().isEmpty());
        const PdfText t = readPdfWords(pdf->lastPdfPath());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);
        const PdfWord *letter = t.find("T");
        QVERIFY(letter);
        // pdftotext boxes a word from its left edge and from the top of the font's
        // ascent: the text's top-left corner, where the printer put it. It writes the
        // box in hundredths of a point, hence a tolerance of a few twips.
        QVERIFY2(qAbs(letter->xTwips() - expectX) <= 3, qPrintable(QString::number(letter->xTwips())));
        QVERIFY2(qAbs(letter->yTwips() - expectY) <= 3, qPrintable(QString::number(letter->yTwips())));
        Database::closeAll();
    }
};

QTEST_MAIN(TestTestPrintPdf)
#include "test_testprint_pdf.moc"
