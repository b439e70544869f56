/*
 * Prints filled waybill windows into a recorder and compares the records with the field table in
 * the window's own spec. A test seeds a stored adjustment if it needs one, opens a window, prints,
 * and reads texts and places back. Most expected places are the table's x and y plus an offset, so
 * they follow a changed table; two tests pin literal coordinates instead.
 */
#include "offsetfixture.h"

using namespace mq;
using namespace mq::test;

// Printing the TTK, Hongtong, Yunda and drop-ship waybills: where each field lands,
// which fields a layout key moves, and which overall offset each window takes.
class TestOffsetPrinting : public WindowTest {
    Q_OBJECT

public:
    TestOffsetPrinting() : WindowTest(seedOffsetRecords) {}

    // Stays out of the private slots, since Qt Test would run it as a test there. The fill ends by
    // clearing the recorder, so later counts cover only what the test itself prints.
    void openFilled(const QString &form)
    {
        open(form);
        fillOffsetWaybill(*p, *w);
    }

private slots:
    void everyFieldPrints_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("fields");
        QTest::newRow("ttkd") << "ttkd" << 19;
        QTest::newRow("htky2") << "htky2" << 18;
        QTest::newRow("ydky") << "ydky" << 15;
        QTest::newRow("ydky2") << "ydky2" << 11;
        QTest::newRow("dfkd") << "dfkd" << 19;
    }
    void everyFieldPrints()
    {
        QFETCH(QString, form);
        QFETCH(int, fields);
        openFilled(form);
        // Pins the table's size, because the loop below would not notice a field dropped from the
        // spec.
        QCOMPARE(int(waybillSpec(*w).carrier.print.size()), fields);
        const QHash<QString, PrintRecord> at = printByBox();
        // Counts the raw records: a box printed twice would collapse into one entry of the hash.
        QCOMPARE(p->recorder().texts().size(), fields);
        for (const PrintField &f : waybillSpec(*w).carrier.print) {
            const QString box = QString::fromLatin1(f.box);
            // Checked first, as reading a missing key from a const QHash yields a default record
            // instead of failing.
            QVERIFY2(at.contains(box), f.box);
            QCOMPARE(at[box].text, w->text(box));
        }
        QCOMPARE(p->recorder().jobCount(), 1);
        QVERIFY(p->printer().jobOpen());
    }

    // TTK and Hongtong keep their overall offset in their own layout file.
    void wholeRowSavesTheOverallOffset_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("ttkd") << "ttkd";
        QTest::newRow("htky2") << "htky2";
    }
    void wholeRowSavesTheOverallOffset()
    {
        QFETCH(QString, form);
        openFilled(form);
        click(*w, "Command12");
        type(*w, "Text84", "1.5");
        type(*w, "Text85", "0.5");
        click(*w, "Command13");
        // The typed values are stored times 57: 1.5 gives 85.5 and 0.5 gives 28.5.
        QCOMPARE(w->text("Text1"), QString("85.5"));
        QCOMPARE(w->text("Text31"), QString("28.5"));
        const QStringList lines = [&] {
            QFile f(layoutPath(*p, form));
            f.open(QIODevice::ReadOnly);
            return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        }();
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"text1=85.5", "text31=28.5"}));
        const QHash<QString, PrintRecord> at = printByBox();
        QCOMPARE(at.size(), waybillSpec(*w).carrier.print.size());
        for (const PrintField &f : waybillSpec(*w).carrier.print) {
            const PrintRecord &r = at[QString::fromLatin1(f.box)];
            // x keeps its fraction while y is rounded. Halves are exact in binary, so comparing
            // with == holds.
            QVERIFY2(r.x == f.x + 85.5, f.box);
            QVERIFY2(r.y == f.y + 28, f.box); // a half goes to the even neighbour
        }
    }

    void printAdjustment_data()
    {
        QTest::addColumn<QString>("form");
        // False for the two forms with their own overall offset: the seeded adjustment must leave
        // them in place.
        QTest::addColumn<bool>("moves");
        QTest::newRow("ttkd") << "ttkd" << false;
        QTest::newRow("htky2") << "htky2" << false;
        QTest::newRow("ydky") << "ydky" << true;
        QTest::newRow("ydky2") << "ydky2" << true;
        QTest::newRow("dfkd") << "dfkd" << true;
    }
    void printAdjustment()
    {
        QFETCH(QString, form);
        QFETCH(bool, moves);
        QVERIFY(seedAdjustment(p->programFolder(), "28.5", "29.5"));
        openFilled(form);
        const QHash<QString, PrintRecord> at = printByBox();
        for (const PrintField &f : waybillSpec(*w).carrier.print) {
            const PrintRecord &r = at[QString::fromLatin1(f.box)];
            QVERIFY2(r.x == f.x + (moves ? 28.5 : 0), f.box);
            // 29.5 goes up to 30, while 28.5 goes down to 28 in the test above; together they rule
            // out rounding halves always up or always down.
            QVERIFY2(r.y == f.y + (moves ? 30 : 0), f.box);
        }
    }

    // No 16-bit sums: a large overall offset moves the fields, nothing else.
    void largeOverallOffsetPrintsBeyondTheOldRange()
    {
        // Half a metre, the largest stored offset: with the field's place, beyond 32767.
        QVERIFY(seedAdjustment(p->programFolder(), "0", "28500"));
        openFilled("dfkd");
        // Told first that the fields fall off the paper; printed when the user says so.
        p->scripted().choiceAnswers.push_back(QStringLiteral("仍然打印"));
        // The answer must be queued before this call, which prints and so raises the question.
        const QHash<QString, PrintRecord> at = printByBox();
        QVERIFY(!p->scripted().told.isEmpty() && p->scripted().told.last().contains("仍要打印吗"));
        // 5700 + 28500 = 34200, which a signed 16-bit sum could not hold.
        QCOMPARE(at["Text17"].y, 5700.0 + 28500);
    }

    void hongtongPrintsNoDestination()
    {
        openFilled("htky2");
        // With an empty box the loop below would prove nothing about the destination.
        QVERIFY(!w->text("Text32").isEmpty());
        click(*w, "Command3");
        for (const PrintRecord &r : p->recorder().texts())
            QVERIFY(r.text != w->text("Text32"));
    }

    void yundaPrintsTheMobileOnlyThroughThePhoneLine()
    {
        // Not openFilled, which would already press Command6 and spoil the first half of the test.
        open("ydky");
        gridOf(*w)->clickRow(1);
        click(*w, "Command3");
        QVERIFY(!p->recorder().findText(kCustomers[1].sj));
        click(*w, "Command6");
        // Drops the first printing, so the search below sees only the second.
        p->recorder().clear();
        click(*w, "Command3");
        const PrintRecord *phone = p->recorder().findText(kCustomers[1].sj);
        QVERIFY(phone);
        QCOMPARE(phone->x, 9690.0);
    }
};

QTEST_MAIN(TestOffsetPrinting)
#include "test_offset_printing.moc"
