#include "blocks/blocksfixture.h"
#include "ems/emsfixture.h"
#include "offset/offsetfixture.h"
#include "support/windows/printtables.h"
#include "waybill/waybillfixture.h"

using namespace mq;
using namespace mq::test;

namespace {

// How a carrier window is filled before its print, by the folder it comes from.
enum class Family { Waybill, Offset, Ems, Blocks };

Family familyOf(const QString &form)
{
    static const QHash<QString, Family> families{
        {"stkd", Family::Waybill}, {"ytsd", Family::Waybill}, {"ztsd", Family::Waybill},
        {"ttkd", Family::Offset},  {"htky2", Family::Offset}, {"ydky", Family::Offset},
        {"ydky2", Family::Offset}, {"dfkd", Family::Offset},  {"ems", Family::Ems},
        {"sekd", Family::Ems},     {"gznd", Family::Ems},     {"sfkd", Family::Blocks},
        {"sfkd2", Family::Blocks}, {"bsky", Family::Blocks},  {"kjkd", Family::Blocks},
        {"dbkd", Family::Blocks}};
    return families.value(form);
}

} // namespace

// Where every window prints its fields, through the recording printer, against the
// one transcription of its paper form (support/windows/printtables.cpp).
class TestPrintTables : public WindowTest {
    Q_OBJECT

private slots:
    // The windows of constant places print each field at its place moved only by
    // the print adjustment (X as typed, Y to the even neighbour of a half), in its
    // size, in the table's order, with no font name of their own.
    void everyFieldAtItsPlace_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("offsetX");
        QTest::addColumn<QString>("offsetY");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        // The first group: 12.7 to the right; 12.5 rounds to the even 12.
        for (const char *form : {"htky", "xfhsd", "cces", "qykd", "fkdwl", "dtkd", "ztky"})
            QTest::newRow(form) << QString::fromLatin1(form) << "12.7" << "12.5" << 12.7 << 12.0;
        // A text that is no number is 0; half a metre (the largest stored offset)
        // moves the fields and never fails.
        QTest::newRow("htky 13.5") << "htky" << "-3" << "13.5" << -3.0 << 14.0;
        QTest::newRow("htky no number") << "htky" << "abc" << "右12" << 0.0 << 0.0;
        QTest::newRow("xfhsd half a metre") << "xfhsd" << "28500" << "28500" << 28500.0 << 28500.0;
        QTest::newRow("ztky no number") << "ztky" << "abc" << "左" << 0.0 << 0.0;
        // The second group; X is not rounded.
        for (const char *form : {"yskd", "zjs", "cywl", "lykd", "flsd", "wsbgjjy"}) {
            const QString f = QString::fromLatin1(form);
            QTest::addRow("%s at zero", form) << f << "0" << "0" << 0.0 << 0.0;
            QTest::addRow("%s 28.5", form) << f << "57" << "28.5" << 57.0 << 28.0;
            QTest::addRow("%s 29.5", form) << f << "-12.7" << "29.5" << -12.7 << 30.0;
        }
        QTest::newRow("flsd no number") << "flsd" << "abc" << "左" << 0.0 << 0.0;
        // The international EMS waybill.
        QTest::newRow("emsgj 12.7 / 12.5") << "emsgj" << "12.7" << "12.5" << 12.7 << 12.0;
        QTest::newRow("emsgj 12.5 / 28.5") << "emsgj" << "12.5" << "28.5" << 12.5 << 28.0;
        QTest::newRow("emsgj 29.5") << "emsgj" << "0" << "29.5" << 0.0 << 30.0;
        QTest::newRow("emsgj no number") << "emsgj" << "abc" << "下" << 0.0 << 0.0;
        // The parcel forms; at half a metre (the largest stored offset), beyond 16-bit
        // twips with the fields' places, the fields move and nothing fails.
        for (const char *form : {"gnkdbg", "gnptbg"}) {
            const QString n = QString::fromLatin1(form);
            QTest::addRow("%s no offset", form) << n << "0" << "0" << 0.0 << 0.0;
            QTest::addRow("%s 10.5", form) << n << "10.5" << "10.5" << 10.5 << 10.0;
            QTest::addRow("%s 11.5", form) << n << "0" << "11.5" << 0.0 << 12.0;
            QTest::addRow("%s -20", form) << n << "-3" << "-20" << -3.0 << -20.0;
            QTest::addRow("%s no number", form) << n << "abc" << "上" << 0.0 << 0.0;
            QTest::addRow("%s half a metre", form) << n << "28500" << "28500" << 28500.0 << 28500.0;
        }
    }
    void everyFieldAtItsPlace()
    {
        QFETCH(QString, form);
        QFETCH(QString, offsetX);
        QFETCH(QString, offsetY);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QVERIFY(seedAdjustment(folder(), offsetX, offsetY));
        open(form);
        const PrintTable &table = paperTable(form);
        // The table holds every field the window prints.
        QCOMPARE(qsizetype(printFieldsOf(*w).size()), table.size());
        // Fields pushed off the paper are told first; the user prints them anyway.
        // 伟仕博's "到付" tick box lies 4 mm from its paper's right edge: a tick fits
        // there, the three characters "v15" run a little past it and are narrowed to
        // end on the paper, at its place; moved 1 mm further right they cannot be.
        const bool wsb = form == QLatin1String("wsbgjjy");
        const bool offThePage = dx >= 28500 || (wsb && dx > 0);
        if (offThePage)
            p->scripted().choiceAnswers.push_back(QStringLiteral("仍然打印"));
        expectEveryFieldAt(*p, *w, table, dx, dy);
        const QString asked = p->scripted().lastTold(QStringLiteral("仍要打印吗"));
        QCOMPARE(!asked.isEmpty(), offThePage);
        if (wsb && offThePage)
            QVERIFY2(asked.contains("\n到付“v15”："), qPrintable(asked));
        if (wsb && !offThePage) {
            const PrintRecord *tick = p->recorder().findText(QStringLiteral("v15"));
            QVERIFY(tick);
            QVERIFY2(tick->stretch >= 80 && tick->stretch < 100, qPrintable(QString::number(tick->stretch)));
        }
    }

    // The sizes of the tables as the paper forms count their fields.
    void tableSizes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("fields");
        QTest::newRow("emsgj") << "emsgj" << 24;
        QTest::newRow("gnkdbg") << "gnkdbg" << 29;
        QTest::newRow("gnptbg") << "gnptbg" << 29;
    }
    void tableSizes()
    {
        QFETCH(QString, form);
        QFETCH(int, fields);
        QCOMPARE(paperTable(form).size(), qsizetype(fields));
    }

    // The carrier windows, every printed box filled, without offsets: each box of
    // the window's anchors prints its text at its place in its size.
    void anchorsWithoutOffsets_data()
    {
        formRows();
        for (const QString &form : printAnchorForms())
            QTest::newRow(qPrintable(form)) << form;
    }
    void anchorsWithoutOffsets()
    {
        QFETCH(QString, form);
        const Family family = familyOf(form);
        switch (family) {
        case Family::Waybill:
            open(form);
            fillWaybill(*p, *w);
            break;
        case Family::Offset:
            QVERIFY(seedOffsetRecords(*p));
            open(form);
            fillOffsetWaybill(*p, *w);
            break;
        case Family::Ems:
            QVERIFY(seedEmsRecords(*p));
            QVERIFY(seedLongAddress(folder()));
            open(form);
            fillEmsWaybill(*w, form);
            break;
        case Family::Blocks:
            QVERIFY(seedBlocksRecords(*p));
            writePrintLayouts(*p, form);
            open(form);
            fillTheRest(*w, form);
            break;
        }
        const PrintTable &anchors = printAnchors(form);
        QVERIFY(!anchors.isEmpty());
        if (family == Family::Blocks) {
            // The font blocks: the record at the place, no face set.
            const QList<PrintRecord> texts = printOnce();
            for (const PrintedAt &e : anchors) {
                const PrintRecord *r = at(texts, e.x, e.y);
                QVERIFY2(r, qPrintable(e.box));
                QCOMPARE(r->text, w->text(e.box));
                QVERIFY(!r->text.isEmpty());
                QCOMPARE(r->fontSize, e.size);
                QVERIFY(r->fontName.isEmpty()); // no face is set
            }
            return;
        }
        const QHash<QString, PrintRecord> byBox = printByBox();
        for (const PrintedAt &e : anchors) {
            QVERIFY2(byBox.contains(e.box), qPrintable(e.box + " not printed"));
            const PrintRecord &r = byBox[e.box];
            QCOMPARE(r.text, w->text(e.box));
            QCOMPARE(r.x, e.x);
            QCOMPARE(r.y, e.y);
            QCOMPARE(r.fontSize, e.size);
        }
    }
};

QTEST_MAIN(TestPrintTables)
#include "test_print_tables.moc"
