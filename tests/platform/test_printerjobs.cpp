/*
 * Drives the recording printer and the scripted forms, dialogs, shell and platform through short
 * call sequences and checks what each noted down and answered. The printer tests rest on one
 * pattern: a job and its page open only when something is drawn, so a page break or end of
 * document with nothing drawn leaves no record. Drawing adds records and moves the current
 * position, while a changed page setup ends the open job first. The printer is shared by the tests
 * and replaced before each one. Text sizes are exact because the program runs without a font
 * database.
 */
#include "platform/testing/testplatform.h"
#include <QDir>
#include <QTest>

using namespace mq;

namespace {

using K = PrintRecord::Kind;

// Reduces the records to their kinds, in order, so that one comparison checks both which events
// happened and their sequence.
QList<K> kinds(const RecordingPrinter &p)
{
    QList<K> out;
    for (const PrintRecord &r : p.records)
        out << r.kind;
    return out;
}

} // namespace

class TestPrinterJobs : public QObject {
    Q_OBJECT

    RecordingPrinter p;

private slots:
    // Qt Test calls this before each test function. One object serves them all, so without it
    // records, position and page setup would carry over into the next test.
    void init() { p = RecordingPrinter(); }

    void nothingPrintedNoJob()
    {
        p.newPage();
        p.endDoc();
        QVERIFY(p.records.isEmpty());
        QVERIFY(!p.jobOpen());
    }

    void newPageThenEndDocAddsNoBlankPage()
    {
        p.print("a");
        // The break only takes effect with the next drawing, so ending the document here leaves no
        // second PageStart.
        p.newPage();
        p.endDoc();
        // The parentheses keep the macro from splitting its arguments at the commas inside the
        // braces.
        QCOMPARE(kinds(p), (QList<K>{K::JobStart, K::PageStart, K::Text, K::JobEnd}));
    }

    void twoPagesInOneJob()
    {
        p.print("a");
        p.newPage();
        p.print("b");
        p.endDoc();
        QCOMPARE(kinds(p), (QList<K>{K::JobStart, K::PageStart, K::Text, K::PageStart, K::Text, K::JobEnd}));
        QCOMPARE(p.findText("b")->page, 2);
        QCOMPARE(p.findText("b")->job, 1);
        QCOMPARE(p.jobCount(), 1);
    }

    void endDocThenPrintStartsSecondJob()
    {
        p.print("a");
        p.endDoc();
        p.endDoc(); // no open job: nothing happens
        p.print("b");
        QVERIFY(p.jobOpen());
        // The count includes the job that is still open.
        QCOMPARE(p.jobCount(), 2);
        QCOMPARE(p.findText("b")->job, 2);
        // Page numbers begin again at 1 in each job.
        QCOMPARE(p.findText("b")->page, 1);
        QCOMPARE(kinds(p), (QList<K>{K::JobStart, K::PageStart, K::Text, K::JobEnd, K::JobStart, K::PageStart, K::Text}));
    }

    void pageSetupChangeEndsOpenJob()
    {
        p.print("a");
        p.setPageSize(13041, 7201);
        QVERIFY(!p.jobOpen());
        p.print("b");
        p.setOrientation(Orientation::Landscape);
        QCOMPARE(kinds(p), (QList<K>{K::JobStart, K::PageStart, K::Text, K::JobEnd, K::PageSetup, K::JobStart,
                                     K::PageStart, K::Text, K::JobEnd, K::PageSetup}));
        // Index 4 is the first PageSetup, after JobStart, PageStart, Text and JobEnd; such a
        // record carries the width in x and the height in y.
        QCOMPARE(p.records[4].x, 13041.0);
        QCOMPARE(p.records[4].y, 7201.0);
        // The same setup again changes nothing.
        p.print("c");
        p.setOrientation(Orientation::Landscape);
        p.setPageSize(13041, 7201);
        QVERIFY(p.jobOpen());
    }

    void emptyTextDrawsNothingButMovesDown()
    {
        p.setCurrentX(500);
        p.setCurrentY(1000);
        p.print("");
        QVERIFY(p.records.isEmpty());
        QVERIFY(!p.jobOpen());
        QCOMPARE(p.currentX(), 0.0);
        QVERIFY(p.currentY() > 1000);
    }

    void printRecordsPositionAndRequestedFont()
    {
        p.setFontName(QString::fromUtf8("宋体"));
        p.setFontSize(20);
        p.setFontBold(true);
        p.setCurrentX(1671);
        p.setCurrentY(1685);
        p.print("T");
        const PrintRecord *t = p.findText("T");
        QVERIFY(t);
        QCOMPARE(t->x, 1671.0);
        QCOMPARE(t->y, 1685.0);
        QCOMPARE(t->fontName, QString::fromUtf8("宋体"));
        QCOMPARE(t->fontSize, 20.0);
        QVERIFY(t->bold);
        // The next line starts at the left, one line lower.
        QCOMPARE(p.currentX(), 0.0);
        // The size is in points and positions are in twentieths of a point, so the line is 20 *
        // 1.2 * 20 = 480 high and y becomes 2165.
        QCOMPARE(p.currentY(), 1685.0 + 20 * 1.2 * 20); // no font database here: 1.2 times the size
    }

    void lineMovesToItsEnd()
    {
        p.line(100, 200, 300, 400);
        QCOMPARE(kinds(p), (QList<K>{K::JobStart, K::PageStart, K::Line}));
        QCOMPARE(p.records.last().x2, 300.0);
        QCOMPARE(p.currentX(), 300.0);
        QCOMPARE(p.currentY(), 400.0);
    }

    void newPageGoesBackToTheTop()
    {
        p.print("a");
        // Printing has already put x back to 0; without a nonzero value here the check of x could
        // not show that the new page resets it.
        p.setCurrentX(10);
        p.newPage();
        QCOMPARE(p.currentX(), 0.0);
        QCOMPARE(p.currentY(), 0.0);
    }

    void sizeAndOrientation()
    {
        QCOMPARE(p.width(), 11906.0);
        QCOMPARE(p.height(), 16838.0);
        p.setOrientation(Orientation::Landscape);
        QCOMPARE(p.width(), 16838.0);
        QCOMPARE(p.height(), 11906.0);
        p.setPageSize(13041, 7201);
        QVERIFY(p.hasCustomPageSize());
        // The custom size is given as for portrait. Landscape swaps the two sides, so the width
        // reads 7201 until the orientation changes back.
        QCOMPARE(p.width(), 7201.0);
        p.setOrientation(Orientation::Portrait);
        QCOMPARE(p.width(), 13041.0);
        QCOMPARE(p.height(), 7201.0);
        p.resetPageSize();
        QVERIFY(!p.hasCustomPageSize());
        QCOMPARE(p.width(), 11906.0);
    }

    void scriptedPaperForms()
    {
        ScriptedPaperForms f;
        f.formList = {{"A4", 210000, 297000}};
        QVERIFY(f.open("Test Printer"));
        QCOMPARE(f.addForm({"fedex", 252000, 185000}), 0);
        QVERIFY(f.selectForm("fedex", p));
        // An unknown form is refused and is not added to the selected names.
        QVERIFY(!f.selectForm("dhl", p));
        QCOMPARE(f.selected, QStringList{"fedex"});
        // Forms are measured in thousandths of a millimetre, 25400 to the inch, and the printer in
        // 1440ths of an inch: 252000 becomes about 14286.6, not rounded.
        QCOMPARE(p.width(), 252000.0 * 1440 / 25400);
        f.close();
        QCOMPARE(f.closeCount, 1);
        f.addError = 5;
        QCOMPARE(f.addForm({"dhl", 1, 1}), 5);
        // A4 and fedex; the form refused with error 5 was not added.
        QCOMPARE(f.formList.size(), 2);
        f.openFails = true;
        QVERIFY(!f.open("x"));
        // A failed opening is noted as well.
        QCOMPARE(f.openedPrinters, (QStringList{"Test Printer", "x"}));
    }

    void scriptedDialogsAnswerInOrderThenDefault()
    {
        ScriptedDialogs d;
        d.answers = {MsgResult::No};
        QCOMPARE(d.ask(nullptr, "q1", "t"), MsgResult::No);
        // The single scripted answer is used up, so the default passed in the call comes back.
        QCOMPARE(d.ask(nullptr, "q2", "t", MsgButtons::OkCancel, MsgResult::Cancel), MsgResult::Cancel);
        d.info(nullptr, "done", "title");
        QCOMPARE(d.shown.size(), 3);
        QCOMPARE(d.shown[1].message.text, QString("q2"));
        QCOMPARE(d.last()->message.icon, MsgIcon::Information);
        QCOMPARE(d.last()->answer, MsgResult::Ok);
        d.fileAnswers = {"/tmp/a.mdb"};
        QCOMPARE(d.openFileName(nullptr, "f|*.mdb"), QString("/tmp/a.mdb"));
        // With no file answer left the name is empty, as after a cancelled dialog, yet the filter
        // is still noted.
        QCOMPARE(d.saveFileName(nullptr, "g|*.*"), QString());
        QCOMPARE(d.fileFilters, (QStringList{"f|*.mdb", "g|*.*"}));
        d.printDialogAnswer = false;
        QVERIFY(!d.printDialog(nullptr, p));
        QCOMPARE(d.printDialogs, 1);
    }

    void recordingShell()
    {
        RecordingShell s;
        QVERIFY(s.openWebAddress("https://example.com/a"));
        QVERIFY(!s.openWebAddress("file:///etc/passwd"));
        QVERIFY(!s.openWebAddress("calc.exe"));
        // Refused addresses are noted too, so all three calls count.
        QCOMPARE(s.addresses.size(), 3);
        QVERIFY(s.startCalculator({"gnome-calculator"}));
        QCOMPARE(s.calculators, 1);
    }

    // Without a font database (a program without a GUI) text is measured by its
    // size: one line is 1.2 times it, each character as wide as it, a line break
    // after as many whole characters as the width holds.
    void withoutAFontDatabaseTextIsMeasuredByItsSize()
    {
        const QFont f = Printer::fontFor(QStringLiteral("宋体"), 10, false);
        QCOMPARE(p.lineHeight(f), 240.0);
        const QString text = QStringLiteral("中文ab") + QString::fromUcs4(U"\U00020BB7");
        // Five characters of 10 * 20 = 200 each. The last takes two UTF-16 units, so counting
        // units instead would give 1200.
        QCOMPARE(p.textWidth(f, text), 1000.0);
        QCOMPARE(p.inkBox(f, text), QRectF(0, 0, 1000, 240));
        // Two characters take 400 and a third would need 600, more than 450, so lines break after
        // two.
        QCOMPARE(p.wrapLines(f, text, 450), (QStringList{"中文", "ab", QString::fromUcs4(U"\U00020BB7")}));
        // Even when the width is below one character, each line still takes one, so wrapping
        // always moves on.
        QCOMPARE(p.wrapLines(f, QStringLiteral("abc"), 100), (QStringList{"a", "b", "c"}));
    }

    // The title a window hands down is kept until it is changed; none is empty.
    void jobTitleIsWhatTheWindowHandedDown()
    {
        QVERIFY(p.jobTitle().isEmpty());
        p.setJobTitle(QStringLiteral("申通快递"));
        p.print(QStringLiteral("a"));
        p.endDoc();
        QCOMPARE(p.jobTitle(), QString("申通快递"));
        // The first record is the JobStart, which carries the title set before printing began.
        QCOMPARE(p.records.first().title, QString("申通快递"));
    }

    void testPlatformFolder()
    {
        // Declared outside the block so that the path can still be checked once the platform is
        // destroyed.
        QString folder;
        {
            TestPlatform t;
            folder = t.programFolder();
            QVERIFY(QDir(folder).exists());
            QCOMPARE(t.filePath("stkd.ini"), QDir(folder).filePath("stkd.ini"));
            QCOMPARE(t.printer().deviceName(), QString("Test Printer"));
            QCOMPARE(t.clock().now(), QDateTime(QDate(2015, 12, 6), QTime(14, 3, 25)));
        }
        QVERIFY(!QDir(folder).exists()); // the temporary folder goes with the platform
        TestPlatform given(QDir::tempPath());
        QCOMPARE(given.programFolder(), QDir::tempPath());
    }
};

// Starts a QCoreApplication without a GUI, which the expected line heights and text widths depend
// on.
QTEST_GUILESS_MAIN(TestPrinterJobs)
#include "test_printerjobs.moc"
