/*
 * Checks the paper forms of a printer: the device's own sizes, followed by added ones kept in
 * paperforms.ini under the printer's name. A printer is opened first, and listing, adding and
 * selecting then work on it until it is closed. Form sizes are in thousandths of a millimetre and
 * printer sizes in twips, 1440 to the inch, so a conversion multiplies by 1440 and divides by
 * 25400.
 */
#include "platform/profilefile.h"
#include "platform/qtpaperforms.h"
#include "platform/testing/testplatform.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mq;

class TestQtPaperForms : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        // The tests share one folder, so a form kept by one would otherwise turn up in the next. A
        // file that is not there yet is no error.
        QFile::remove(dir.filePath("paperforms.ini"));
    }

    void pdfListsStandardSizes()
    {
        QtPaperForms f(dir.path());
        QVERIFY(f.open("PDF"));
        const QList<PaperForm> forms = f.forms();
        QVERIFY(forms.contains(PaperForm{"A4", 210000, 297000}));
        QVERIFY(forms.size() > 5);
        f.close();
        // Closing empties the list: forms belong to the open printer.
        QVERIFY(f.forms().isEmpty());
    }

    // A system printer's forms come from what the print thread last learnt of it:
    // opening a form list never waits for the print service.
    void systemPrinterFormsComeFromItsStatus()
    {
        int asked = 0;
        // Stands in for the last known status and counts how often it is asked for. The counter is
        // declared before f and so outlives it.
        QtPaperForms f(dir.path(), [&asked] {
            ++asked;
            PrinterStatus s;
            s.answered = true;
            s.name = "Office";
            s.forms = {{"A4", 210000, 297000}, {"custom_230x127mm", 230000, 127000}};
            return s;
        });
        // The status names only "Office", so another name is refused.
        QVERIFY(!f.open("Other"));
        QVERIFY(f.open("Office"));
        QCOMPARE(f.addForm({"fedex", 252000, 185000}), 0);
        QCOMPARE(f.forms(), (QList<PaperForm>{{"A4", 210000, 297000},
                                              {"custom_230x127mm", 230000, 127000},
                                              {"fedex", 252000, 185000}}));
        RecordingPrinter p;
        QVERIFY(f.selectForm("custom_230x127mm", p));
        // 230 mm is 230 * 1440 / 25.4, about 13039.4 twips; less than one twip of difference is
        // accepted.
        QVERIFY(qAbs(p.width() - 230 * 1440 / 25.4) < 1);
        QVERIFY(asked > 0);
    }

    void unknownPrinterCannotBeOpened()
    {
        QtPaperForms f(dir.path());
        QVERIFY(!f.open("no printer of this name"));
        // With no printer open, adding must fail; 0 would mean success.
        QVERIFY(f.addForm({"fedex", 252000, 185000}) != 0);
    }

    void addedFormIsKeptPerPrinterAndSelected()
    {
        {
            // This object is gone at the end of the block, so the second one can know the forms
            // only from the file.
            QtPaperForms f(dir.path());
            QVERIFY(f.open("PDF"));
            QCOMPARE(f.addForm({"fedex", 252000, 185000}), 0);
            QCOMPARE(f.addForm({QString::fromUtf8("长宇物流"), 230000, 127000}), 0);
        }
        QCOMPARE(ProfileFile::read(dir.filePath("paperforms.ini"), "PDF", "fedex"), std::optional<QString>("252000,185000"));

        QtPaperForms again(dir.path());
        QVERIFY(again.open("PDF"));
        const QList<PaperForm> forms = again.forms();
        // Compares the last two entries: kept forms come after the device's sizes, in the order
        // they were added.
        QCOMPARE(forms.mid(forms.size() - 2),
                 (QList<PaperForm>{{"fedex", 252000, 185000}, {QString::fromUtf8("长宇物流"), 230000, 127000}}));

        RecordingPrinter p;
        QVERIFY(again.selectForm("fedex", p));
        QCOMPARE(p.width(), 252000.0 * 1440 / 25400);
        QCOMPARE(p.height(), 185000.0 * 1440 / 25400);
        QVERIFY(!again.selectForm("dhl", p));
    }

    void nameTakenWithOtherSize()
    {
        QtPaperForms f(dir.path());
        QVERIFY(f.open("PDF"));
        QCOMPARE(f.addForm({"dhl", 100000, 100000}), 0);
        // A taken name with another size gets a code of its own, distinct from a refused write,
        // and leaves the first form in place, as the last check shows.
        const int code = f.addForm({"dhl", 235000, 152000});
        QVERIFY(code != 0 && code != PaperFormBackend::kAccessDenied);
        QCOMPARE(f.addForm({"A4", 1000, 1000}), code); // a size of the device
        QCOMPARE(f.addForm({"dhl", 100000, 100000}), 0); // the same form again
    }

    void unwritableFileIsAccessDenied()
    {
        // The folder does not exist, so nothing can be written there. Opening still succeeds; the
        // failure appears only when a form is added.
        QtPaperForms f(dir.filePath("missing-folder"));
        QVERIFY(f.open("PDF"));
        QCOMPARE(f.addForm({"fedex", 252000, 185000}), PaperFormBackend::kAccessDenied);
    }

    void brokenLinesAreSkipped()
    {
        QFile file(dir.filePath("paperforms.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The section is written in lower case but opened as "PDF", so case must not matter. The
        // line without two numbers is dropped, and the good one after it is still read.
        file.write("[pdf]\nbad=abc\nok=1000,2000\n");
        file.close();
        QtPaperForms f(dir.path());
        QVERIFY(f.open("PDF"));
        QCOMPARE(f.forms().last(), (PaperForm{"ok", 1000, 2000}));
        QVERIFY(!f.selectForm("bad", *std::make_unique<RecordingPrinter>()));
    }
};

QTEST_MAIN(TestQtPaperForms)
#include "test_qtpaperforms.moc"
