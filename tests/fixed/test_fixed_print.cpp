#include "fixedfixture.h"

using namespace mq;
using namespace mq::test;

namespace {

// The Huitong and Xinfeihong print tables as their paper forms place them.
PrintTable htkyTable()
{
    return {{"Text4", 2040, 1749, 9},    {"Text49", 4373, 1749, 9},   {"Text3", 2040, 2332, 9},
            {"Text30", 1166, 3081, 11},  {"Text9", 2432, 3548, 10},   {"Text50", 4732, 3548, 10},
            {"Text23", 7579, 1749, 9},   {"Text32", 9911, 1749, 9},   {"Text25", 7579, 2332, 9},
            {"Text2", 6704, 3081, 11},   {"Text51", 6704, 3381, 11},  {"Text10", 7971, 3548, 10},
            {"Text24", 10221, 3548, 10}, {"Text18", 1049, 4014, 9},   {"Text19", 2020, 4014, 9},
            {"Text44", 1049, 4364, 9},   {"Text27", 2873, 4364, 9},   {"Text28", 3456, 4364, 9},
            {"Text29", 4039, 4364, 9},   {"Text38", 4622, 4364, 9},   {"Text39", 5205, 4364, 9},
            {"Text15", 1166, 5064, 9},   {"Text40", 4664, 5064, 9},   {"Text42", 2873, 5314, 9},
            {"Text47", 3606, 5314, 9},   {"Text43", 4664, 5314, 9},   {"Text16", 1715, 6222, 9},
            {"Text17", 2066, 5905, 9},   {"Text20", 8571, 4364, 9},   {"Text21", 10221, 4364, 9}};
}

PrintTable xfhsdTable()
{
    PrintTable t = {{"Text4", 2041, 1674, 9},  {"Text51", 4664, 1674, 9}, {"Text3", 2141, 2241, 9},
                    {"Text30", 1466, 3257, 9}, {"Text9", 2832, 3798, 9},  {"Text32", 10294, 1466, 9},
                    {"Text25", 6579, 2241, 9}, {"Text2", 6496, 3257, 9},  {"Text52", 6496, 3557, 9},
                    {"Text10", 7179, 3798, 9}, {"Text23", 9694, 3798, 9}, {"Text18", 1449, 4173, 9},
                    {"Text19", 2599, 4173, 9}, {"Text42", 1449, 4573, 9}};
    // The five capital cells.
    const double capitals[] = {3040, 3498, 4081, 4664, 5297};
    const char *cells[] = {"Text27", "Text28", "Text29", "Text38", "Text39"};
    for (int i = 0; i < 5; ++i)
        t.append({cells[i], capitals[i], 4573, 9});
    t += PrintTable{{"Text15", 1766, 5156, 9}, {"Text40", 4583, 5156, 9}, {"Text43", 3157, 5504, 9},
                    {"Text44", 3964, 5504, 9}, {"Text24", 4547, 5504, 9}, {"Text33", 5130, 5504, 9},
                    {"Text48", 1626, 6122, 9}, {"Text17", 2332, 5822, 9}, {"Text20", 7945, 4573, 9},
                    {"Text21", 8745, 4573, 9}, {"Text49", 9857, 4573, 9}};
    return t;
}

} // namespace

// Every field of each fixed-layout window at its constant place moved only by the
// print adjustment, in its size, and the window's page end.
class TestFixedPrint : public FixedTest {
    Q_OBJECT

private slots:
    void everyFieldAtItsPlace_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<PrintTable>("table");
        QTest::addColumn<QString>("offsetX");
        QTest::addColumn<QString>("offsetY");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("htky") << "htky" << htkyTable() << "12.7" << "12.5" << 12.7 << 12.0;
        QTest::newRow("xfhsd") << "xfhsd" << xfhsdTable() << "12.7" << "12.5" << 12.7 << 12.0;
        // Halves go to the even neighbour; a text without a leading number is 0; a
        // huge offset moves the fields and never fails.
        QTest::newRow("htky 13.5") << "htky" << htkyTable() << "-3" << "13.5" << -3.0 << 14.0;
        QTest::newRow("htky no number") << "htky" << htkyTable() << "abc" << "右12" << 0.0 << 0.0;
        QTest::newRow("xfhsd huge") << "xfhsd" << xfhsdTable() << "1e6" << "70000" << 1e6 << 70000.0;
    }
    void everyFieldAtItsPlace()
    {
        QFETCH(QString, form);
        QFETCH(PrintTable, table);
        QFETCH(QString, offsetX);
        QFETCH(QString, offsetY);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QVERIFY(seedAdjustment(p->programFolder(), offsetX, offsetY));
        open(form);
        // Every printed box a text of its own, so that each record names its box.
        for (int i = 0; i < table.size(); ++i)
            w->setText(table[i].box, QStringLiteral("v%1").arg(i + 1));
        const QString face = p->printer().fontName();

        click(*w, QString::fromLatin1(w->spec().printButton));
        click(*w, QString::fromLatin1(w->spec().printButton));
        const QList<PrintRecord> texts = p->recorder().texts();
        QCOMPARE(texts.size(), 2 * table.size());
        for (int press = 0; press < 2; ++press) {
            for (int i = 0; i < table.size(); ++i) {
                const PrintRecord &r = texts[press * table.size() + i];
                const PrintedAt &e = table[i];
                const QString where = QStringLiteral("%1 row %2").arg(e.box).arg(i + 1);
                QVERIFY2(r.text == QStringLiteral("v%1").arg(i + 1), qPrintable(where + " text " + r.text));
                QVERIFY2(qFuzzyCompare(r.x, e.x + dx), qPrintable(where + " x " + QString::number(r.x)));
                QVERIFY2(qFuzzyCompare(r.y, e.y + dy), qPrintable(where + " y " + QString::number(r.y)));
                QVERIFY2(r.fontSize == e.size, qPrintable(where));
                QCOMPARE(r.fontName, face); // no font name is set
                // Two presses: two pages of one open job.
                QCOMPARE(r.job, 1);
                QCOMPARE(r.page, press + 1);
            }
        }
        QVERIFY(p->printer().jobOpen());
        QCOMPARE(p->recorder().jobCount(), 1);
        QVERIFY(!p->printer().hasCustomPageSize());
    }

    // The table holds each field once and only the printed boxes.
    void everyBoxPrintsOnce_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("htky") << "htky";
        QTest::newRow("xfhsd") << "xfhsd";
    }
    void everyBoxPrintsOnce()
    {
        QFETCH(QString, form);
        open(form);
        QSet<QString> seen;
        for (const PrintField &f : w->spec().print) {
            QVERIFY2(!seen.contains(f.box), f.box);
            seen.insert(f.box);
            QVERIFY2(w->box(f.box), f.box);
        }
        // The amount in figures, the search box and the copies never print.
        for (const char *box : {"Text41", "Text26", "Text11", "Text12", "Text13", "Text45", "Text7"})
            QVERIFY2(!seen.contains(box), box);
    }

    // An empty box prints as an empty line at its place; a hidden second address
    // line prints empty.
    void emptyAndHiddenBoxesPrintEmpty()
    {
        open("htky");
        QVERIFY(!w->box("Text51")->isVisible());
        w->setText("Text40", QString());
        const QList<PrintRecord> texts = printOnce();
        QCOMPARE(printedAt(texts, "Text51"), QString("<nothing>"));
        QCOMPARE(printedAt(texts, "Text40"), QString("<nothing>"));
        QCOMPARE(printedAt(texts, "Text10"), QString("021--55554444"));
    }
};

QTEST_MAIN(TestFixedPrint)
#include "test_fixed_print.moc"
