/*
 * Checks waybill printing by pressing Command3 in a carrier window and reading back what the
 * recorder in p took down: text, position, font size, page. A case usually seeds files or the
 * clock, opens the window w, fills it, changes an offset and then compares positions with the
 * carrier's print table or with an earlier print. Seeding has to come before opening, and the
 * recorder has to be cleared between two prints that are looked at separately, because records
 * pile up. Millimetre keys count 57 units each, while the overall offset is given directly in
 * units.
 */
#include "waybillfixture.h"
#include "support/windows/printtables.h"
#include <QCheckBox>
#include <QTabWidget>

using namespace mq;
using namespace mq::test;

// Printing a carrier waybill: where each field lands, moved by its keys and by the
// window's overall offset, and how the pages of the open job follow one another.
class TestPrinting : public WindowTest {
    Q_OBJECT

    // Every printed box filled: a chosen customer, an item name, the SMS tick.
    void openFilled(const QString &form)
    {
        // The window must be open first, since the filling works on the w that opening provides.
        open(form);
        fillWaybill(*p, *w);
    }


private slots:

    // Pairs the recorded texts with the expected table by index, so it checks the order of
    // printing as well as text, place and font size.
    void ztoPrintTable()
    {
        openFilled("ztsd");
        click(*w, "Command3");
        const PrintTable &expected = printAnchors("ztsd");
        const QList<PrintRecord> texts = p->recorder().texts();
        // Both sizes are settled before the loop, which indexes the two lists up to 18.
        QCOMPARE(expected.size(), 19);
        QCOMPARE(texts.size(), 19);
        for (int i = 0; i < 19; ++i) {
            const PrintedAt &e = expected[i];
            const PrintRecord &r = texts[i];
            const QString &box = e.box;
            // An empty box prints no record, so it would shift each later pair by one; this names
            // the box that is to blame.
            QVERIFY2(!w->text(box).isEmpty(), qPrintable(box));
            QCOMPARE(r.text, w->text(box));
            QCOMPARE(r.x, e.x);
            QCOMPARE(r.y, e.y);
            QCOMPARE(r.fontSize, e.size);
        }
    }

    // Each row names one key, the millimetres saved in it, the shift expected in units and the
    // boxes that shift. The expected value is millimetres times 57: 2 gives 114, -3 gives -171 and
    // 1.5 gives 85.5, so fractions of a millimetre count. The same key can reach different boxes:
    // text18 moves four on STO and ZTO but only Text4 on YTO.
    void keysMoveTheirFields_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("millimetres");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<QStringList>("moved");
        const QStringList firstRow{"Text4", "Text50", "Text23", "Text32"};
        const QStringList date{"Text16", "Text46", "Text47", "Text48"};
        QTest::newRow("STO first row") << "stkd" << "text18" << "2" << 0.0 << 114.0 << firstRow;
        QTest::newRow("STO first row up") << "stkd" << "text18" << "-3" << 0.0 << -171.0 << firstRow;
        QTest::newRow("ZTO first row") << "ztsd" << "text18" << "-2" << 0.0 << -114.0 << firstRow;
        QTest::newRow("YTO sender contact only") << "ytsd" << "text18" << "2" << 0.0 << 114.0 << QStringList{"Text4"};
        QTest::newRow("STO date") << "stkd" << "text74" << "-1" << -57.0 << 0.0 << date;
        QTest::newRow("YTO date") << "ytsd" << "text74" << "-1" << -57.0 << 0.0 << date;
        QTest::newRow("ZTO date down") << "ztsd" << "text75" << "1" << 0.0 << 57.0 << date;
        QTest::newRow("STO addresses") << "stkd" << "text21" << "1" << 0.0 << 57.0 << QStringList{"Text30", "Text2"};
        QTest::newRow("STO phone row") << "stkd" << "text55" << "1" << 0.0 << 57.0
                                       << QStringList{"Text9", "Text53", "Text10", "Text24"};
        QTest::newRow("STO recipient address") << "stkd" << "text78" << "1" << 57.0 << 0.0 << QStringList{"Text2"};
        QTest::newRow("STO SMS tick") << "stkd" << "text82" << "1" << 57.0 << 0.0 << QStringList{"Text52"};
        QTest::newRow("ZTO item name") << "ztsd" << "text51" << "1.5" << 85.5 << 0.0 << QStringList{"Text15"};
        QTest::newRow("YTO recipient address") << "ytsd" << "text89" << "2" << 0.0 << 114.0 << QStringList{"Text2"};
        QTest::newRow("YTO origin") << "ytsd" << "text86" << "1" << 0.0 << 57.0 << QStringList{"Text50"};
    }
    // Prints once for a baseline, saves the offset, prints again and compares box by box. Boxes
    // outside the moved list are checked for a shift of zero, so a key that drags along a wrong
    // field fails too.
    void keysMoveTheirFields()
    {
        QFETCH(QString, form);
        QFETCH(QString, key);
        QFETCH(QString, millimetres);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(QStringList, moved);
        openFilled(form);
        click(*w, "Command3");
        const QHash<QString, PrintRecord> before = printedByBox(p->recorder(), *w);
        // The loop below walks over this first print, so a box missing here would escape the
        // check. Requiring the full table rules that out.
        QCOMPARE(before.size(), waybillSpec(*w).carrier.print.size());

        saveOffset(editorOf(*w, key), millimetres);
        // Without this the second reading would still contain the first page's records.
        p->recorder().clear();
        click(*w, "Command3");
        const QHash<QString, PrintRecord> after = printedByBox(p->recorder(), *w);
        QCOMPARE(after.size(), before.size());
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const bool m = moved.contains(it.key());
            // Exact comparison of doubles works here because the shifts are whole units or halves,
            // which binary holds exactly.
            QVERIFY2(after[it.key()].x == it->x + (m ? dx : 0), qPrintable(it.key()));
            QVERIFY2(after[it.key()].y == it->y + (m ? dy : 0), qPrintable(it.key()));
        }
    }

    // Command12 opens the offsets for typing and Command13 saves them. The 5 typed in Text40
    // leaves the print at 1995 until it is saved, and then adds 5 * 57 = 285.
    void unsavedOffsetDoesNotMoveThePrint()
    {
        openFilled("stkd");
        click(*w, "Command12");
        type(*w, "Text40", "5");
        click(*w, "Command3");
        QCOMPARE(p->recorder().texts().first().x, 1995.0);
        click(*w, "Command13");
        // Makes first() below return the second print's first text and not the old one.
        p->recorder().clear();
        click(*w, "Command3");
        QCOMPARE(p->recorder().texts().first().x, 1995.0 + 285);
    }

    // The two directions differ: x is added as it stands, even 28.5 or -0.25, while y is rounded
    // to a whole number with halves going to the even neighbour. So 28.5 gives 28, 29.5 gives 30,
    // 11.5 gives 12 and -28.5 gives -28.
    void overallOffset_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("STO half down to even") << "stkd" << "28.5" << "28.5" << 28.5 << 28.0;
        QTest::newRow("STO half up to even") << "stkd" << "0" << "29.5" << 0.0 << 30.0;
        QTest::newRow("STO negative half") << "stkd" << "0" << "-28.5" << 0.0 << -28.0;
        // No number, and a leading number, are 0 (told when the window opens).
        QTest::newRow("STO no number") << "stkd" << "12abc" << "abc" << 0.0 << 0.0;
        QTest::newRow("ZTO 10.5") << "ztsd" << "10.5" << "10.5" << 10.5 << 10.0;
        QTest::newRow("ZTO 11.5") << "ztsd" << "-0.25" << "11.5" << -0.25 << 12.0;
        QTest::newRow("YTO own keys") << "ytsd" << "28.5" << "28.5" << 28.5 << 28.0;
        QTest::newRow("YTO own keys up") << "ytsd" << "0" << "-28.5" << 0.0 << -28.0;
    }
    void overallOffset()
    {
        QFETCH(QString, form);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(double, dx);
        QFETCH(double, dy);
        // YTO takes its overall offset from text82 and text83 in its own layout file, the other
        // two from the shared adjustment. Either one must be in place before the window opens.
        if (form == "ytsd")
            QVERIFY(writeFile(layoutPath(*p, form), {"[MyApp]", "text82=" + x, "text83=" + y}));
        else
            QVERIFY(seedAdjustment(p->programFolder(), x, y));
        openFilled(form);
        click(*w, "Command3");
        const QHash<QString, PrintRecord> at = printedByBox(p->recorder(), *w);
        QCOMPARE(at.size(), waybillSpec(*w).carrier.print.size());
        // Walks the carrier's own table, so the whole page has to shift by the same amount.
        for (const PrintField &f : waybillSpec(*w).carrier.print) {
            const PrintRecord &r = at[QString::fromLatin1(f.box)];
            QVERIFY2(r.x == f.x + dx, f.box);
            QVERIFY2(r.y == f.y + dy, f.box);
        }
    }

    // The expected values are the contact's usual place plus 57 across and 114 down for STO and
    // ZTO. The YTO row expects the plain 2280 and 1710, as that window leaves the shared
    // adjustment alone.
    void printAdjustmentMovesStoAndZtoOnly_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("stkd") << "stkd" << 1995.0 + 57 << 1710.0 + 114;
        QTest::newRow("ztsd") << "ztsd" << 1995.0 + 57 << 1710.0 + 114;
        QTest::newRow("ytsd") << "ytsd" << 2280.0 << 1710.0;
    }
    void printAdjustmentMovesStoAndZtoOnly()
    {
        QFETCH(QString, form);
        QFETCH(double, x);
        QFETCH(double, y);
        QVERIFY(seedAdjustment(p->programFolder(), "57", "114"));
        openFilled(form);
        click(*w, "Command3");
        const PrintRecord contact = printedByBox(p->recorder(), *w).value("Text4");
        QCOMPARE(contact.text, kSender.lxr);
        QCOMPARE(contact.x, x);
        QCOMPARE(contact.y, y);
    }

    // Text45 and Text81 take millimetres for the whole page. Saving turns them into units in
    // Text82 and Text83, so 1 becomes 57 and -1 becomes -57, and the next print uses these.
    void ytoWholeRowMovesEveryField()
    {
        openFilled("ytsd");
        click(*w, "Command12");
        type(*w, "Text45", "1");
        type(*w, "Text81", "-1");
        click(*w, "Command13");
        QCOMPARE(w->text("Text82"), QString("57"));
        QCOMPARE(w->text("Text83"), QString("-57"));
        click(*w, "Command3");
        const QHash<QString, PrintRecord> at = printedByBox(p->recorder(), *w);
        QCOMPARE(at.size(), 16);
        for (const PrintField &f : waybillSpec(*w).carrier.print) {
            const PrintRecord &r = at[QString::fromLatin1(f.box)];
            QVERIFY2(r.x == f.x + 57, f.box);
            QVERIFY2(r.y == f.y - 57, f.box);
        }
    }

    void twoPressesTwoPagesOfOneOpenJob_data()
    {
        formColumn();
        QTest::newRow("stkd") << "stkd";
        QTest::newRow("ytsd") << "ytsd";
        QTest::newRow("ztsd") << "ztsd";
    }
    // The first press opens the job and the second only adds a page to it. Ending the job after
    // each print would break the job count, the JobEnd check and the final jobOpen check.
    void twoPressesTwoPagesOfOneOpenJob()
    {
        QFETCH(QString, form);
        openFilled(form);
        click(*w, "Command3");
        click(*w, "Command3");
        const QList<PrintRecord> &rec = p->recorder().records;
        QCOMPARE(p->recorder().jobCount(), 1);
        int pageStarts = 0;
        for (const PrintRecord &r : rec) {
            QVERIFY(r.kind != PrintRecord::JobEnd);
            // The comparison yields 0 or 1, so the sum counts the page starts.
            pageStarts += r.kind == PrintRecord::PageStart;
        }
        QCOMPARE(pageStarts, 2);
        const QList<PrintRecord> texts = p->recorder().texts();
        const qsizetype n = waybillSpec(*w).carrier.print.size();
        QCOMPARE(texts.size(), 2 * n);
        // The first n texts belong to page 1 and the next n to page 2, so text i and text n + i
        // are the same field and must agree in content and place.
        for (qsizetype i = 0; i < n; ++i) {
            QCOMPARE(texts[i].page, 1);
            QCOMPARE(texts[n + i].page, 2);
            QCOMPARE(texts[n + i].text, texts[i].text);
            QCOMPARE(texts[n + i].x, texts[i].x);
            QCOMPARE(texts[n + i].y, texts[i].y);
        }
        QVERIFY(p->printer().jobOpen());
    }

    // A filled STO waybill prints 19 texts; the four boxes still empty here leave 15.
    void emptyBoxesPrintNothing()
    {
        // Freshly opened: no destination, recipient phone, item name or SMS tick yet.
        open("stkd");
        click(*w, "Command3");
        const QList<PrintRecord> texts = p->recorder().texts();
        QCOMPARE(texts.size(), 15);
        for (const PrintRecord &r : texts)
            QVERIFY(!r.text.isEmpty());
        const QHash<QString, PrintRecord> at = printedByBox(p->recorder(), *w);
        for (const char *box : {"Text32", "Text10", "Text15", "Text52"})
            QVERIFY(!at.contains(box));
        // Skipped boxes must not pull the others along: these two still land on their fixed
        // places.
        QCOMPARE(at["Text24"].x, 10260.0);
        QCOMPARE(at["Text48"].y, 6156.0);
    }

    // Option2 empties six sender boxes, which takes the 19 texts down to 13. The signature in
    // Text17 has a switch of its own and still prints.
    void senderBlockOffPrintsNoSender()
    {
        openFilled("stkd");
        click(*w, "Option2");
        click(*w, "Command3");
        const QHash<QString, PrintRecord> at = printedByBox(p->recorder(), *w);
        for (const char *box : {"Text4", "Text3", "Text30", "Text9", "Text50", "Text53"})
            QVERIFY2(!at.contains(box), box);
        QCOMPARE(p->recorder().texts().size(), 13);
        QCOMPARE(at["Text23"].x, 7695.0);
        QCOMPARE(at["Text17"].text, kSender.lxr);
    }

    // Unticking does not return the box to empty but leaves a single space. That is not an empty
    // text, so it is still printed, at the place of the tick.
    void smsTickPrintsTickThenBlank()
    {
        open("stkd");
        QVERIFY(!p->recorder().findText(" "));
        click(*w, "Check8");
        click(*w, "Command3");
        const PrintRecord *tick = p->recorder().findText("√");
        QVERIFY(tick);
        QCOMPARE(tick->x, 5301.0);
        QCOMPARE(tick->y, 3705.0);
        p->recorder().clear();
        click(*w, "Check8");
        click(*w, "Command3");
        QVERIFY(!p->recorder().findText("√"));
        const PrintRecord *blank = p->recorder().findText(" ");
        QVERIFY(blank);
        QCOMPARE(blank->x, 5301.0);
    }

    void datePrintsWithoutLeadingZeros()
    {
        // The clock is set before opening because the window fills its date boxes then.
        p->fixedClock().time = QDateTime(QDate(2026, 3, 7), QTime(9, 5));
        openFilled("stkd");
        click(*w, "Command3");
        const QHash<QString, PrintRecord> at = printedByBox(p->recorder(), *w);
        QCOMPARE(at["Text16"].text, QString("2026"));
        QCOMPARE(at["Text46"].text, QString("3"));
        QCOMPARE(at["Text47"].text, QString("7"));
        // Text48 holds the hour alone: 9:05 prints as 9.
        QCOMPARE(at["Text48"].text, QString("9"));
    }
};

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
