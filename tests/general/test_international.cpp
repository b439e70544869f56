/*
 * Drives the four carrier windows against seeded database tables and a test platform whose
 * printer, message boxes, modal dialogs and shell record what reaches them. The seeding first lays
 * down the common waybill rows, then overwrites the last sender row and extends the customers, so
 * the expected texts come from those constants. The table-driven tests pair a _data slot with the
 * test slot of the same name, and the QFETCH names must match its columns. Answers and picker
 * actions are queued before the click that needs them, and the checks then read the recorded
 * results. The windows and the fake picker go into the program-wide registry before the first
 * test, and the main window test hands that same registry to zbd.
 */
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include "app/appsettings.h"
#include "app/zbd.h"
#include "platform/dialogs.h"
#include "waybill/general/internationalwindows.h"
#include <QLabel>

using namespace mq;
using namespace mq::test;

namespace {

using Fields = QList<std::pair<const char *, QString>>;

// Sets fields of one row of a table (0-based, in stored order; -1: the last row).
bool setRow(const QString &folder, const QString &table, int row, const Fields &fields)
{
    // A failed query and an empty table both give false, so a seeding that finds no row to change
    // is reported instead of passing unnoticed.
    View v(folder, DbFile::Main, table);
    if (!v.queryAll() || v.isEmpty())
        return false;
    // A negative row means the last one, which lets the caller reach the English sender without
    // knowing how many rows the table holds.
    if (row < 0)
        v.moveLast();
    else
        v.moveTo(row);
    // The names are plain column names of the table, converted from Latin-1. The values are stored
    // as the text given, digits included.
    for (const auto &[name, value] : fields)
        v.setField(QString::fromLatin1(name), value);
    // The result of the update is the result of the function, so a refused write makes the seeding
    // fail as well.
    return v.update();
}

// The English sender: the last row of bssz, unlike the first in every field read.
const Fields kEnglishSender{{"lxr", "Tom Lee"},    {"dhqh", "0571"},     {"dh", "87654321"},  {"gsmc", "Muqiao Soft"},
                            {"dzh", "1 Wensan Rd"}, {"yb1", "3"},         {"yb2", "1"},        {"yb3", "0"},
                            {"yb4", "0"},           {"yb5", "1"},         {"yb6", "2"},        {"hp", "Zhejiang"},
                            {"hc", "Hangzhou"},     {"dhhqh", "China"}};

// What the customers add to the waybill fixture's rows for these windows.
const Fields kCustomerExtras{{"yb1", "2"}, {"yb2", "0"}, {"yb3", "0"}, {"yb4", "0"},
                             {"yb5", "8"}, {"yb6", "1"}, {"dhhqh", "Germany"}};

// The waybill records with the English sender last and the customers' extras.
bool seedInternationalRecords(TestPlatform &p)
{
    // The order matters: setRow changes rows that exist already, so the waybill rows must be
    // seeded first, and the short-circuit skips the sender when that failed.
    const QString folder = p.programFolder();
    if (!seedWaybillRecords(p) || !setRow(folder, "bssz", -1, kEnglishSender))
        return false;
    // Index i is used both for kCustomers and for the stored row of khb, so the table must hold at
    // least as many rows as the constant. The same extras go into each of these rows.
    for (int i = 0; i < kCustomers.size(); ++i)
        if (!setRow(folder, "khb", i, kCustomerExtras))
            return false;
    return true;
}

} // namespace

// The FedEx, UPS, DHL and TNT windows: the English sender, the customer lookup
// with each window's differences, the English picker's round trip, and the print
// on the carrier's paper form moved by the print adjustment.
class TestInternational : public WindowTest {
    Q_OBJECT

public:
    TestInternational() : WindowTest(seedInternationalRecords) {}

private:
    // Supplies the "form" column for tests that expect the same of the four windows. Tests whose
    // expected values differ by window build their own columns.
    static void formColumn() { formRows({"fedex", "ups", "dhl", "tnt"}); }

    // Finds a print record by the text its box holds now, so the box must not change between the
    // print and this call. With equal texts the first record wins, and null means the text was not
    // printed. The pointer leads into the caller's list and is good only as long as that list
    // lives.
    const PrintRecord *printedBox(const QList<PrintRecord> &texts, const QString &box) const
    {
        // Every printed box of these tests holds a text of its own, except where noted.
        for (const PrintRecord &r : texts)
            if (r.text == w->text(box))
                return &r;
        return nullptr;
    }

private slots:
    // Qt Test runs this once, before the first test slot.
    void initTestCase()
    {
        registerFakePickers();
        registerInternationalWindows(WindowRegistry::program());
        WindowRegistry::program().add(QStringLiteral("xzgsmcyw"), [](Platform &, QWidget *parent) -> QDialog * {
            return new FakePicker(QStringLiteral("xzgsmcyw"), QStringLiteral("Label2"), parent);
        });
    }

    // ---- the sender ----

    void theSenderIsTheLastRow_data() { formColumn(); }
    void theSenderIsTheLastRow()
    {
        // The expected values are those of kEnglishSender, which was written to the last row only.
        // A window that read the first row would show other texts.
        QFETCH(QString, form);
        open(form);
        QCOMPARE(w->text("Text4"), QString("Tom Lee"));
        QCOMPARE(w->text("Text3"), QString("Muqiao Soft"));
        QCOMPARE(w->text("Text30"), QString("1 Wensan Rd"));
        // This is yb6 of the sender. The customers hold 1 in yb6, so a digit taken from the
        // customer's yb6 would be noticed.
        QCOMPARE(w->text("Text14"), QString("2"));
        // The phone line is the area code, two hyphens and the number: dhqh 0571 and dh 87654321.
        QCOMPARE(w->text("Text28"), QString("0571--87654321"));
        // The recipient with its phone line.
        QCOMPARE(w->text("Text25"), kCustomers[0].gsmc);
        QCOMPARE(w->text("Text29"), QString("021--55554444"));
        // The sender's boxes cannot be typed into, while the recipient's phone line can.
        QVERIFY(locked(*w, "Text4"));
        QVERIFY(locked(*w, "Text20"));
        QVERIFY(editable(*w, "Text29"));
    }

    void countryAndCitiesWhereTheWindowHasThem()
    {
        // The sender's city, province and country come from hc, hp and dhhqh. The recipient's
        // country is the dhhqh that kCustomerExtras adds.
        open("tnt");
        QCOMPARE(w->text("Text24"), QString("Hangzhou"));
        QCOMPARE(w->text("Text21"), QString("Zhejiang"));
        QCOMPARE(w->text("Text26"), QString("China"));
        QCOMPARE(w->text("Text32"), QString("Tom Lee"));
        QCOMPARE(w->text("Text33"), kCustomers[0].lxr);
        QCOMPARE(w->text("Text27"), kCustomers[0].shi);
        QCOMPARE(w->text("Text36"), kCustomers[0].sheng);
        QCOMPARE(w->text("Text37"), QString("Germany"));
    }

    // ---- the print ----

    void anchorsWithoutAdjustment_data()
    {
        // The anchors are a flat list of triples. The first of "fedex" reads: Text4 prints at x
        // 2740, y 1458.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<double>>("anchors"); // box number, x, y, ...
        // Sender contact, the sixth sender digit, the items that break the grid, the last item.
        QTest::newRow("fedex") << "fedex" << 26
                               << QList<double>{4, 2740, 1458, 14, 6830, 3906, 36, 5597, 6213,
                                                37, 2341, 6746, 20, 6830, 6746, 28, 5539, 1458};
        QTest::newRow("ups") << "ups" << 22
                             << QList<double>{4, 1458, 933, 9, 2324, 2600, 14, 3324, 2600, 26, 4464, 2600,
                                              37, 4464, 5200, 29, 3790, 3498};
        QTest::newRow("dhl") << "dhl" << 21
                             << QList<double>{4, 1166, 2449, 14, 2166, 4897, 28, 3498, 4897, 37, 3498, 7729,
                                              29, 3498, 8237, 23, 1166, 8237};
        QTest::newRow("tnt") << "tnt" << 28
                             << QList<double>{4, 1749, 1807, 32, 2332, 3265, 14, 6247, 2798, 27, 1749, 4681,
                                              33, 2332, 5105, 29, 5247, 5105};
    }
    void anchorsWithoutAdjustment()
    {
        // The item count catches an item left out or printed twice, and the anchors then check
        // single places. The boxes are refilled after the window opens, because opening writes the
        // stored values into them.
        QFETCH(QString, form);
        QFETCH(int, items);
        QFETCH(QList<double>, anchors);
        open(form);
        // Every box a text of its own, so that each record names its box.
        int n = 0;
        for (const PrintField &f : internationalSpec(*w).print)
            w->setText(f.box, QStringLiteral("v%1").arg(++n));
        const QList<PrintRecord> texts = printOnce();
        QCOMPARE(texts.size(), items);
        for (const PrintRecord &r : texts)
            QCOMPARE(r.fontSize, 9.0);
        // Three numbers per step: for "fedex", i = 3 checks Text14 at 6830, 3906. The length of
        // the list must be a multiple of three, or the last step reads past its end.
        for (qsizetype i = 0; i < anchors.size(); i += 3) {
            const QString box = QStringLiteral("Text%1").arg(int(anchors[i]));
            const PrintRecord *r = printedBox(texts, box);
            // A box that was not printed ends the test here, before the null pointer is used
            // below.
            QVERIFY2(r, qPrintable(box));
            QVERIFY2(r->x == anchors[i + 1] && r->y == anchors[i + 2],
                     qPrintable(QStringLiteral("%1 at %2, %3").arg(box).arg(r->x).arg(r->y)));
        }
    }

    void adjustmentMovesEveryItem_data()
    {
        // x and y are the texts as stored, dx and dy the shift expected on paper. The two differ
        // where the vertical value is rounded or a text is no number.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        // The horizontal offset keeps its fraction, and the vertical one is rounded to a whole
        // number with halves going to the even neighbour: 12.5 gives 12, 13.5 gives 14, 28.5 gives
        // 28 and 85.5 gives 86.
        QTest::newRow("fedex 12.5") << "fedex" << "12.5" << "12.5" << 12.5 << 12.0;
        QTest::newRow("fedex 13.5") << "fedex" << "0" << "13.5" << 0.0 << 14.0;
        QTest::newRow("ups 12.5") << "ups" << "12.5" << "28.5" << 12.5 << 28.0;
        QTest::newRow("dhl back and down") << "dhl" << "-57" << "85.5" << -57.0 << 86.0;
        // A text that is no number and an empty text both count as no shift.
        QTest::newRow("tnt no number") << "tnt" << "abc" << "" << 0.0 << 0.0;
        QTest::newRow("tnt 12.7 and 29.5") << "tnt" << "12.7" << "29.5" << 12.7 << 30.0;
        // Half a metre, the largest stored offset: with the items' places beyond 16 bits.
        QTest::newRow("fedex beyond 16 bits") << "fedex" << "0" << "28500" << 0.0 << 28500.0;
    }
    void adjustmentMovesEveryItem()
    {
        // Compares two prints of one open window, so what is measured is the shift alone and not
        // the places themselves.
        QFETCH(QString, form);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(double, dx);
        QFETCH(double, dy);
        open(form);
        const QList<PrintRecord> before = printOnce();
        QVERIFY(!before.isEmpty());
        // The adjustment reaches the print through the next activation's fill.
        QVERIFY(seedAdjustment(p->programFolder(), x, y));
        // Opening and cancelling the picker serves only to activate the window again. The cancel
        // is queued first because the click opens the dialog.
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, "Command2");
        settle();
        // Fields pushed off the paper are told first; the user prints them anyway.
        if (dy >= 28500)
            p->scripted().choiceAnswers.push_back(QStringLiteral("仍然打印"));
        // Records are compared by index, so the adjustment may change neither the number of items
        // nor their order. In the largest row, Text36 of "fedex" goes from 6213 to 34713, above
        // the signed 16-bit limit of 32767.
        const QList<PrintRecord> after = printOnce();
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].text, before[i].text);
            QCOMPARE(after[i].x, before[i].x + dx);
            QCOMPARE(after[i].y, before[i].y + dy);
        }
    }

    void paperAndPage_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("selectable"); // false: the paper-form service answers 0
        QTest::addColumn<QString>("paper");
        QTest::addColumn<double>("width"); // the page the items land on, twips
        QTest::addColumn<double>("height");
        // Twips per millimetre, about 56.69: 1440 twips to the inch, 25.4 mm to the inch. A width
        // of 252 mm is therefore about 14287 twips.
        const double mm = 1440.0 / 25.4;
        QTest::newRow("fedex") << "fedex" << true << "fedex" << 252 * mm << 185 * mm;
        QTest::newRow("ups") << "ups" << true << "ups" << 245 * mm << 139 * mm;
        // This window sets a page of its own in twips, so the same size is expected when the paper
        // form cannot be selected, as in the "dhl answer 0" row.
        QTest::newRow("dhl") << "dhl" << true << "dhl" << 15000.0 << 10000.0;
        QTest::newRow("tnt") << "tnt" << true << "tnt" << 15000.0 << 10000.0;
        // Without the paper form this window leaves the printer's own page in place, 11906 by
        // 16838 twips, which is A4 upright.
        QTest::newRow("fedex answer 0") << "fedex" << false << "" << 11906.0 << 16838.0;
        QTest::newRow("dhl answer 0") << "dhl" << false << "" << 15000.0 << 10000.0;
    }
    void paperAndPage()
    {
        // Prints twice from one window, because the second press must find the printer as the
        // first one did: no job open and no page setup left over.
        QFETCH(QString, form);
        QFETCH(bool, selectable);
        QFETCH(QString, paper);
        QFETCH(double, width);
        QFETCH(double, height);
        p->forms().openFails = !selectable;
        open(form);
        const int items = int(internationalSpec(*w).print.size());
        for (int press = 1; press <= 2; ++press) {
            // The print records are cleared for each press, but the lists of the paper-form
            // service go on growing, which is why those are compared with the press number.
            p->recorder().clear();
            click(*w, "Command3");
            // The paper name goes to the printer's form list once per press.
            QCOMPARE(p->forms().openedPrinters.size(), press);
            // The inner list holds the paper name once per press, so after the second press it is
            // the name twice. When the service answers 0, nothing may have been selected.
            QCOMPARE(p->forms().selected, selectable ? QStringList(QList<QString>(press, paper)) : QStringList());
            QVERIFY(p->scripted().shown.isEmpty());
            // One job of one page, ended at once, on the page set before the first
            // item; then the printer's own page again.
            const QList<PrintRecord> &r = p->recorder().records;
            QCOMPARE(p->recorder().texts().size(), items);
            // Skips the page setups ahead of the job. Afterwards first is the index of the first
            // other record, which must be the start of the job.
            qsizetype first = 0;
            while (first < r.size() && r[first].kind == PrintRecord::PageSetup)
                ++first;
            QVERIFY(first < r.size());
            QCOMPARE(r[first].kind, PrintRecord::JobStart);
            // With several setups the last one before the job decides the page. With none, first
            // is 0 and there is no record before it to read.
            QCOMPARE(first > 0 ? r[first - 1].x : p->printer().width(), width); // else the printer's own page
            QCOMPARE(first > 0 ? r[first - 1].y : p->printer().height(), height);
            // Walks to the end of the job. A page setup on the way or a page numbered other than 1
            // fails, so the job has one page size and one page.
            qsizetype end = first;
            while (end < r.size() && r[end].kind != PrintRecord::JobEnd) {
                QVERIFY(r[end].kind != PrintRecord::PageSetup);
                QVERIFY(r[end].kind != PrintRecord::PageStart || r[end].page == 1);
                ++end;
            }
            QVERIFY(end < r.size());
            // After the job only page setups may follow, so neither a second job nor a stray item
            // gets through.
            for (qsizetype i = end + 1; i < r.size(); ++i)
                QCOMPARE(r[i].kind, PrintRecord::PageSetup);
            QVERIFY(!p->printer().jobOpen());
            QVERIFY(!p->printer().hasOwnPageSetup());
        }
        // Two presses make two jobs, counted over the whole loop.
        QCOMPARE(p->printer().jobNumber(), 2);
        // The paper form is added at the first press and found again at the second, so one
        // addition is expected for both.
        if (selectable)
            QCOMPARE(p->forms().added.size(), 1);
    }

    void pageSetAfterThePaperForm()
    {
        // The order of the setups is the point here: selecting the paper form sets its size, and
        // the window's own page must come later or it would be overwritten.
        open("dhl");
        click(*w, "Command3");
        QList<PrintRecord> setups;
        for (const PrintRecord &r : p->recorder().records)
            if (r.kind == PrintRecord::PageSetup)
                setups << r;
        QCOMPARE(setups.size(), 3);
        // 235 mm times 1440 / 25.4 is 13322.8 twips, hence the rounding before the comparison.
        QCOMPARE(qRound(setups[0].x), 13323); // the paper form "dhl", 235 mm
        QCOMPARE(setups[1].x, 15000.0);
        QCOMPARE(setups[1].y, 10000.0);
        QCOMPARE(setups[2].x, p->printer().width()); // the printer's own page after the job
    }

    // ---- the lookup ----

    void lookupDifferences_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("searchBox");
        QTest::addColumn<QString>("initialsCaption");
        QTest::addColumn<QString>("initialsEmpty");
        QTest::addColumn<QString>("enterTarget");
        QTest::addColumn<bool>("refreshRefills");
        // The last column tells what a refresh does to the recipient: true puts the first customer
        // into the boxes, false leaves the customer found before.
        QTest::newRow("fedex") << "fedex" << "Text32" << "简码查找(&J)" << "请输入公司名称" << "Command4" << true;
        QTest::newRow("ups") << "ups" << "Text27" << "简称查找(&J)" << "请输入公司名称的字母简称，如穆桥软件输入mqrj"
                             << "Command4" << false;
        QTest::newRow("dhl") << "dhl" << "Text27" << "简码查找(&J)" << "请输入公司名称的字母简称，如穆桥软件应输入mqrj"
                             << "Command4" << false;
        QTest::newRow("tnt") << "tnt" << "Text34" << "简码查找(&J)" << "请输入公司名称" << "Command5" << false;
    }
    void lookupDifferences()
    {
        // One window goes through the whole lookup in sequence, and each step starts from what the
        // one before left: the text typed for the Enter step is the text searched for by the next
        // click.
        QFETCH(QString, form);
        QFETCH(QString, searchBox);
        QFETCH(QString, initialsCaption);
        QFETCH(QString, initialsEmpty);
        QFETCH(QString, enterTarget);
        QFETCH(bool, refreshRefills);
        open(form);
        QCOMPARE(focusName(*w), searchBox);
        QCOMPARE(w->text("Command4"), initialsCaption);

        // Empty search box: each button's own prompt.
        click(*w, "Command5");
        click(*w, "Command4");
        // The messages are in the order of the clicks: first the search by company name,
        // "Command5", then the search by initials, "Command4".
        QCOMPARE(p->scripted().shown.size(), 2);
        QCOMPARE(p->scripted().shown[0].message.text, QString("请输入公司名称"));
        QCOMPARE(p->scripted().shown[1].message.text, initialsEmpty);
        QCOMPARE(p->scripted().shown[1].message.title, QString("信息提示"));

        // Enter moves on and searches nothing.
        w->box(searchBox)->setFocus();
        QTest::keyClicks(w->box(searchBox), "bjdx");
        QTest::keyClick(w->box(searchBox), Qt::Key_Return);
        QCOMPARE(focusName(*w), enterTarget);
        // The list still holds the three customers, which shows that Enter ran no search.
        QCOMPARE(customersOf(*w).recordCount(), 3);

        // A hit: the first match, its phone line, the focus on "打印(&P)".
        click(*w, "Command4");
        QCOMPARE(w->text("Text25"), kCustomers[1].gsmc);
        QCOMPARE(w->text("Text29"), QString("010--62750000"));
        QCOMPARE(focusName(*w), QString("Command3"));
        // The hit narrows the list to the one match, so the refresh below has something to bring
        // back.
        QCOMPARE(customersOf(*w).recordCount(), 1);

        // "刷新(&R)" lists everybody; FedEx takes the first customer, the others keep the boxes.
        click(*w, "Command1");
        QCOMPARE(customersOf(*w).recordCount(), 3);
        // The expected customer is the first one after a refill. Otherwise it is still the one
        // that the initials "bjdx" found.
        const CustomerRow &shown = kCustomers[refreshRefills ? 0 : 1];
        QCOMPARE(w->text("Text25"), shown.gsmc);
        QCOMPARE(w->text("Text29"), shown.dhqh + "--" + shown.dh);
        // The window that refills keeps the search text and moves the focus on. The others empty
        // the search box and return the focus to it.
        QCOMPARE(w->text(searchBox), refreshRefills ? QString("bjdx") : QString());
        QCOMPARE(focusName(*w), refreshRefills ? QString("Command7") : searchBox);
    }

    void noHitAnsweredNoTakesTheFirstCustomer_data() { formColumn(); }
    void noHitAnsweredNoTakesTheFirstCustomer()
    {
        QFETCH(QString, form);
        open(form);
        // Starts from the third customer, so that the first one in the boxes at the end must come
        // from the failed search. This customer has no area code, and the phone line still carries
        // the hyphens: "--33332222".
        gridOf(*w)->clickRow(2);
        QCOMPARE(w->text("Text29"), QString("--33332222"));
        w->setText(internationalSpec(*w).lookup.searchBox, "无此客户");
        // Queued before the click, because the question comes up during the search.
        p->scripted().answers.push_back(MsgResult::No);
        click(*w, "Command5");
        QCOMPARE(p->scripted().shown.last().message.text, QString("没有查询到客户，是否重新查询？"));
        QCOMPARE(w->text("Text25"), kCustomers[0].gsmc);
        QCOMPARE(w->text("Text29"), QString("021--55554444"));
        QCOMPARE(focusName(*w), QString("Command7"));
    }

    // ---- the English picker ----

    void pickRoundTrips_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("picked"); // empty: cancelled
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("recipient");
        QTest::addColumn<bool>("asks");
        // The tag the picker receives is not always the form name: two of the four are in
        // capitals.
        const struct {
            const char *form, *tag;
        } windows[] = {{"fedex", "fedex"}, {"ups", "ups"}, {"dhl", "DHL"}, {"tnt", "TNT"}};
        for (const auto &win : windows) {
            // A confirmed customer narrows the list to one row and becomes the recipient. After a
            // cancel the three stay listed and the row clicked before, index 1, is still the
            // recipient.
            QTest::addRow("%s confirmed", win.form) << win.form << win.tag << kCustomers[2].gsmc << 1 << 2 << false;
            QTest::addRow("%s cancelled", win.form) << win.form << win.tag << "" << 3 << 1 << false;
            // Only in the second database: the recipient stays, all are listed.
            QTest::addRow("%s second database only", win.form) << win.form << win.tag << "Globex GmbH" << 3 << 1 << true;
        }
    }
    void pickRoundTrips()
    {
        QFETCH(QString, form);
        QFETCH(QString, tag);
        QFETCH(QString, picked);
        QFETCH(int, listed);
        QFETCH(int, recipient);
        QFETCH(bool, asks);
        open(form);
        // The second row is clicked because a recipient that stays could not be told from a fall
        // back to the first customer otherwise.
        gridOf(*w)->clickRow(1);
        // Typed text lasts until the activation after the picker writes the boxes again.
        w->setText("Text29", "typed");
        QString seen;
        // Queued for each row of the table, though only the row with a name from the second
        // database asks a question. The count of shown messages below checks that.
        p->scripted().answers.push_back(MsgResult::Yes);
        if (picked.isEmpty())
            p->modalScript().actions.push_back([&](QDialog *d) {
                seen = static_cast<FakePicker *>(d)->tag();
                d->reject();
            });
        else
            p->modalScript().actions.push_back(confirmCompany(picked, &seen));
        click(*w, "Command2");
        settle();
        QCOMPARE(p->modalScript().opened, QStringList{"xzgsmcyw"});
        // The name seen was written while the picker was open, through a reference to a local that
        // outlives the click.
        QCOMPARE(seen, tag);
        QCOMPARE(p->scripted().shown.size(), asks ? 1 : 0);
        QCOMPARE(customersOf(*w).recordCount(), listed);
        const CustomerRow &c = kCustomers[recipient];
        QCOMPARE(w->text("Text25"), c.gsmc);
        QCOMPARE(w->text("Text23"), c.lxr);
        // The typed text is gone after a cancel too, as the activation writes the phone line again
        // from the customer's record.
        QCOMPARE(w->text("Text29"), c.dhqh + "--" + c.dh);
        QCOMPARE(w->text("Text4"), QString("Tom Lee"));
        // The picked name lands in this box even if no customer carries it. After a cancel the box
        // is empty.
        QCOMPARE(w->text("Text7"), picked);
    }

    void activationKeepsTheExactPick()
    {
        // The longer name comes first and begins with the shorter one, so a search for "Hangzhou
        // Muqiao" matches both rows.
        QVERIFY(seedCustomers(p->programFolder(), {{"Hangzhou Muqiao Software Co", "0571", "1", "", "", "", "A", "", ""},
                                                   {"Hangzhou Muqiao", "0571", "2", "", "", "", "B", "", ""}}));
        open("ups");
        p->modalScript().actions.push_back(confirmCompany("Hangzhou Muqiao"));
        click(*w, "Command2");
        settle();
        // Both matches are listed, yet the recipient is the second row, whose name equals the pick
        // exactly. Taking the first match would show contact A.
        QCOMPARE(customersOf(*w).recordCount(), 2);
        QCOMPARE(w->text("Text23"), QString("B"));
        QCOMPARE(w->text("Text29"), QString("0571--2"));
    }

    void emptyTablesFillNothing()
    {
        // Replaces the seeded customers with none before the window opens. The sender must still
        // be filled, since it comes from another table.
        QVERIFY(seedCustomers(p->programFolder(), {}));
        open("fedex");
        QCOMPARE(w->text("Text4"), QString("Tom Lee"));
        QCOMPARE(w->text("Text25"), QString());
        // Empty boxes print nothing. The recipient's phone line is the exception, because its
        // hyphens are written even without a customer.
        QCOMPARE(printOnce().size(), 13 + 1); // the sender's items and the recipient's "--"
    }

    // ---- the web label ----

    void webLabel_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption"); // empty: the address
        QTest::newRow("fedex") << "fedex" << "";
        QTest::newRow("dhl") << "dhl" << "";
        QTest::newRow("tnt") << "tnt" << "Contact Name";
    }
    void webLabel()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        open(form);
        // The expected address comes from the program's default settings under "Site." and the
        // form name.
        const QString address = AppSettings::defaultValue("Site." + form);
        QVERIFY(address.startsWith("https://"));
        QCOMPARE(w->text("Label12"), caption.isEmpty() ? address.mid(8) : caption);
        QTest::mouseClick(w->findChild<QLabel *>("Label12"), Qt::LeftButton);
        // A click opens the full address exactly once, including in the window whose label shows
        // other words.
        QCOMPARE(p->recordedShell().addresses, QStringList{address});
    }

    // ---- the main window ----

    void mainWindowButtonsOpenTheWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("FedEx") << "Command19" << "fedex" << "fedex";
        QTest::newRow("UPS") << "Command20" << "ups" << "ups";
        QTest::newRow("DHL") << "Command30" << "dhl" << "DHL";
        QTest::newRow("TNT") << "Command31" << "tnt" << "TNT";
    }
    void mainWindowButtonsOpenTheWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        // Uses the registry filled in initTestCase, so the main window finds the carrier windows
        // and the picker there.
        zbd main(*p, WindowRegistry::program());
        main.show();
        QString seen;
        // Starts as false, so the test fails if no window opens or the dialog is not a FormWindow.
        bool pickerReady = false;
        // The window is looked at from inside the script, while it is open. The action must be
        // queued before the button is clicked.
        p->modalScript().actions.push_back([&](QDialog *d) {
            seen = d->windowTitle();
            if (auto *f = qobject_cast<FormWindow *>(d))
                pickerReady = f->button("Command2")->isEnabled(); // the English picker is there
        });
        QVERIFY(main.button(button)->isEnabled());
        QTest::mouseClick(main.button(button), Qt::LeftButton);
        QCOMPARE(p->modalScript().opened, QStringList{form});
        QCOMPARE(seen, caption);
        QVERIFY(pickerReady);
    }

    void upsHasNoWebLabel()
    {
        open("ups");
        // The counterpart of the web label test, whose table has no row for this window.
        QVERIFY(!w->findChild<QLabel *>("Label12"));
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output must be included below
// it, or the test would not link.
QTEST_MAIN(TestInternational)
#include "test_international.moc"
