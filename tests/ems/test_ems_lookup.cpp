/*
 * Opens the "ems", "sekd" and "gznd" windows on two known customers and checks which of them lands
 * in the recipient boxes. init() writes those customers after the base set-up, a test then calls
 * open(), and run() or direct clicks drive the window `w`. Answers and dialog actions are queued
 * on the platform `p` before the click that needs them, because the message or picker comes up
 * during that click. The checks read the boxes, the focus and the messages shown afterwards.
 */
#include "emsfixture.h"

using namespace mq;
using namespace mq::test;

namespace {

// Addresses of 19 and 20 characters (a Chinese character counts as one).
const QString k19 = QStringLiteral("浙江省杭州市西湖区文三路一号东方大厦");
const QString k20 = QStringLiteral("浙江省杭州市西湖区文三路一号东方大厦A");

// The index here is also the grid row that run() clicks. The two records differ in contact, phone,
// first four characters of the name and initials, so a box shows which customer was filled.
const QList<CustomerRow> kSplitCustomers{
    {"上海远方贸易", "021", "55554444", k19, "上海", "黄浦", "赵六", "13700001111", "SHYFMY"},
    {"北京大学出版社", "010", "62750000", k20, "北京", "海淀", "钱七", "13600002222", "BJDXCBS"},
};

enum class Path { Load, Row, Search, Initials, Refresh, Picked, NoHitNo };

} // namespace

// Lets the test table carry Path values in a column. The macro specialises a Qt template, so it
// stands outside the unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(Path)

// The customer lookup of the EMS family: which customer each path makes the
// recipient, the separator of its phone line and the split of its address.
class TestEmsLookup : public WindowTest {
    Q_OBJECT

public:
    TestEmsLookup() : WindowTest(seedEmsRecords, registerEmsWindows) {}

    // Runs a path that makes the customer of `row` (0 or 1) the recipient.
    void run(Path path, int row)
    {
        const CustomerRow &c = kSplitCustomers[row];
        switch (path) {
        // Nothing to do: open() alone has to fill the recipient, which is why the table expects
        // row 0.
        case Path::Load:
            break;
        case Path::Row:
            gridOf(*w)->clickRow(row);
            break;
        case Path::Search:
            // Four characters are enough to tell the names apart: "上海远方" for row 0, "北京大学" for row
            // 1.
            enter(*w, "Text21", c.gsmc.left(4));
            click(*w, "Command5");
            break;
        case Path::Initials:
            // Typed in lower case against a record in capitals, "shyfmy" for "SHYFMY", so the
            // lookup has to match across case.
            enter(*w, "Text21", c.gsmczmjc.toLower());
            click(*w, "Command9");
            break;
        case Path::Refresh:
            // Starts from the other customer; otherwise a refresh that did nothing would look like
            // one that filled `row`.
            gridOf(*w)->clickRow(1 - row);
            click(*w, "Command4");
            break;
        case Path::Picked:
            p->modalScript().actions.push_back(confirmCompany(c.gsmc));
            click(*w, "Command2");
            settle();
            break;
        case Path::NoHitNo:
            // The other customer is the recipient before the search fails, so for row 0 the
            // contact has to change from 钱七 back to 赵六 once No is answered.
            gridOf(*w)->clickRow(1 - row);
            p->scripted().answers.push_back(MsgResult::No);
            enter(*w, "Text21", "没有这家");
            click(*w, "Command5");
            break;
        }
    }

private slots:
    // Runs before each data row. The base set-up comes first because `p` is used right after it,
    // and the post codes follow the customers as in seedLongAddress(). A failed QVERIFY here makes
    // Qt Test skip the row.
    void init()
    {
        WindowTest::init();
        QVERIFY(seedCustomers(p->programFolder(), kSplitCustomers));
        QVERIFY(seedPostCodes(p->programFolder(), "khb", "100871"));
    }

    void pathsAndSeparators_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Path>("path");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("separator");
        // One line per path with the separator expected in each window; a null pointer leaves that
        // window out. Seven paths in three windows, less the one null, give 20 rows.
        const struct {
            const char *name;
            Path path;
            int row;
            const char *ems, *sekd, *gznd;
        } paths[] = {
            {"load", Path::Load, 0, "-", "-", "-"},
            {"row", Path::Row, 1, "-", "-", "-"},
            {"search", Path::Search, 1, "--", "--", "-"},
            {"initials", Path::Initials, 0, "--", "--", "-"},
            {"refresh", Path::Refresh, 0, "-", "-", nullptr}, // gznd's refresh fills nothing
            {"picked", Path::Picked, 1, "-", "-", "-"},
            {"no hit, No", Path::NoHitNo, 0, "-", "-", "-"},
        };
        for (const auto &pa : paths)
            for (const auto &[form, sep] : {std::pair{"ems", pa.ems}, {"sekd", pa.sekd}, {"gznd", pa.gznd}})
                if (sep)
                    QTest::addRow("%s %s", form, pa.name) << form << pa.path << pa.row << sep;
    }
    void pathsAndSeparators()
    {
        QFETCH(QString, form);
        QFETCH(Path, path);
        QFETCH(int, row);
        QFETCH(QString, separator);
        open(form);
        run(path, row);
        const CustomerRow &c = kSplitCustomers[row];
        QCOMPARE(w->text("Text23"), c.lxr);
        QCOMPARE(w->text("Text25"), c.gsmc);
        // The separator depends on the path as well as the window: a search for row 1 gives
        // "010--62750000" in ems, but "010-62750000" in gznd.
        QCOMPARE(w->text("Text29"), c.dhqh + separator + c.dh);
        if (form == "sekd") {
            // One line, whole; no second line anywhere.
            QCOMPARE(w->text("Text2"), c.dzh);
            QVERIFY(!w->box("Text44"));
        } else {
            // 19 characters stay on one line; the 20th goes alone to the second.
            const bool twoLines = c.dzh.size() > 19;
            // left(19) returns a shorter address unchanged. Text44 has to be both empty and hidden
            // when there is no second line, so text left from another customer would fail.
            QCOMPARE(w->text("Text2"), c.dzh.left(19));
            QCOMPARE(w->text("Text44"), twoLines ? c.dzh.mid(19) : QString());
            QCOMPARE(w->box("Text44")->isVisible(), twoLines);
        }
    }

    // The post codes come digit by digit from both records.
    void emsPostCodeDigits()
    {
        // Opening is enough to fill both sides. "310012" puts "3" in Text9 and "2" in Text14, and
        // "100871" starts at Text15.
        open("ems");
        QStringList sender, recipient;
        for (int i = 9; i <= 14; ++i)
            sender << w->text(QStringLiteral("Text%1").arg(i));
        for (int i = 15; i <= 20; ++i)
            recipient << w->text(QStringLiteral("Text%1").arg(i));
        QCOMPARE(sender.join(""), QString("310012"));
        QCOMPARE(recipient.join(""), QString("100871"));
        QCOMPARE(w->text("Text28"), kSender.dhqh + "-" + kSender.dh);
        QCOMPARE(w->text("Text32"), kSender.lxr);
    }

    // Blanks only are not empty: they match every customer.
    void blanksOnlySearchFillsTheFirst_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("separator");
        QTest::newRow("ems") << "ems" << "--";
        QTest::newRow("sekd") << "sekd" << "--";
        QTest::newRow("gznd") << "gznd" << "-";
    }
    void blanksOnlySearchFillsTheFirst()
    {
        QFETCH(QString, form);
        QFETCH(QString, separator);
        open(form);
        // Moves away from the first customer, so that filling it again can be seen.
        gridOf(*w)->clickRow(1);
        enter(*w, "Text21", "   ");
        click(*w, "Command5");
        // No message means the blanks were taken as a search with hits, unlike the untouched box
        // in emptySearchPrompts().
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(customersOf(*w).recordCount(), 2);
        QCOMPARE(w->text("Text23"), kSplitCustomers[0].lxr);
        QCOMPARE(w->text("Text29"), kSplitCustomers[0].dhqh + separator + kSplitCustomers[0].dh);
        QCOMPARE(focusName(*w), QString("Text26"));
    }

    void emptySearchPrompts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        for (const char *form : {"ems", "sekd", "gznd"}) {
            QTest::addRow("%s name", form) << form << "Command5" << "请输入公司名称";
            QTest::addRow("%s initials", form) << form << "Command9" << "请输入公司名称的简码，如穆桥软件输入mqrj";
        }
    }
    void emptySearchPrompts()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QString, message);
        open(form);
        // With row 1 as the recipient, the check on Text23 below can tell a kept customer from a
        // refill with the first one. Text21 stays untyped, which makes the search empty.
        gridOf(*w)->clickRow(1);
        click(*w, button);
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().shown.first().message.text, message);
        QCOMPARE(p->scripted().shown.first().message.title, QString("信息提示"));
        QCOMPARE(w->text("Text23"), kSplitCustomers[1].lxr);
        QCOMPARE(focusName(*w), QString("Text21"));
    }

    void noHitYesKeepsTheBoxes_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : {"ems", "sekd", "gznd"})
            QTest::newRow(form) << form;
    }
    void noHitYesKeepsTheBoxes()
    {
        QFETCH(QString, form);
        open(form);
        gridOf(*w)->clickRow(1);
        // Taken after the row click, so it is joined with that path's separator; a refill by the
        // search path would show up in ems and sekd as "--".
        const QString phone = w->text("Text29");
        p->scripted().answers.push_back(MsgResult::Yes);
        enter(*w, "Text21", "没有这家");
        click(*w, "Command5");
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().shown.first().message.text, QString("没有查询到客户，是否重新查询？"));
        // The failed search must not leave the list empty: both customers are still there to pick
        // from.
        QCOMPARE(customersOf(*w).recordCount(), 2);
        QCOMPARE(w->text("Text23"), kSplitCustomers[1].lxr);
        QCOMPARE(w->text("Text29"), phone);
        QCOMPARE(w->text("Text21"), QString());
        QCOMPARE(focusName(*w), QString("Text21"));
    }

    void noHitNoFocusesExit_data() { noHitYesKeepsTheBoxes_data(); }
    void noHitNoFocusesExit()
    {
        QFETCH(QString, form);
        open(form);
        // run() clicks row 1 first and queues the No, so the contact of row 0 proves a refill.
        run(Path::NoHitNo, 0);
        QCOMPARE(w->text("Text23"), kSplitCustomers[0].lxr);
        QCOMPARE(focusName(*w), QString("Command7"));
    }

    // "刷新(&R)" empties the search box; ems and sekd fill the first customer,
    // gznd fills nothing, and its next activation fills the customer the boxes
    // show again (with the phone joined afresh).
    void refreshInGzndFillsNothing()
    {
        open("gznd");
        gridOf(*w)->clickRow(1);
        // Typed but not searched for: the refresh has to discard it without touching the
        // recipient. This is the case the path table leaves out with its null pointer.
        enter(*w, "Text21", "北京");
        click(*w, "Command4");
        QCOMPARE(w->text("Text21"), QString());
        QCOMPARE(focusName(*w), QString("Text21"));
        QCOMPARE(w->text("Text23"), kSplitCustomers[1].lxr);
        // Cancelling chooses no item, so what remains of the click on Command8 is the activation
        // when the picker closes.
        p->modalScript().actions.push_back(cancelPicker());
        enter(*w, "Text29", "改过");
        click(*w, "Command8");
        settle();
        QCOMPARE(customersOf(*w).recordCount(), 2);
        QCOMPARE(w->text("Text23"), kSplitCustomers[1].lxr);
        QCOMPARE(w->text("Text29"), QString("改过")); // typed: the activation leaves it
    }

    // Activation: ems keeps what the boxes show; sekd rebuilds both phone lines;
    // gznd fills the recipient of the list's current row again; none of them over
    // a box the user typed into.
    void activationRederives_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("contactAfter");
        QTest::addColumn<QString>("phoneAfter");
        QTest::newRow("ems") << "ems" << "手写" << "12345";
        QTest::newRow("sekd") << "sekd" << "" << "12345";
        QTest::newRow("gznd") << "gznd" << "手写" << "12345";
    }
    void activationRederives()
    {
        QFETCH(QString, form);
        QFETCH(QString, contactAfter);
        QFETCH(QString, phoneAfter);
        open(form);
        gridOf(*w)->clickRow(1);
        // A read-only contact box cannot be typed into, so the contact already filled replaces the
        // expectation from the table, such as the empty one in the sekd row.
        if (w->box("Text23")->isReadOnly())
            contactAfter = w->text("Text23");
        else
            enter(*w, "Text23", "手写");
        enter(*w, "Text29", "12345");
        // Text28 belongs to the sender, so the test covers typed phones on both sides of the
        // waybill.
        enter(*w, "Text28", "999");
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, "Command8");
        settle();
        QCOMPARE(w->text("Text23"), contactAfter);
        QCOMPARE(w->text("Text29"), phoneAfter);
        QCOMPARE(w->text("Text28"), QString("999"));
        QCOMPARE(focusName(*w), QString("Text21"));
    }

    void pickerTags_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("tag");
        QTest::newRow("ems customer") << "ems" << "Command2" << "xzgsmc" << "ems";
        QTest::newRow("ems item") << "ems" << "Command8" << "njxz" << "ems";
        QTest::newRow("ems web entry") << "ems" << "Command6" << "tqwy" << "ems";
        QTest::newRow("sekd customer") << "sekd" << "Command2" << "xzgsmc" << "速尔快递";
        QTest::newRow("sekd item") << "sekd" << "Command8" << "njxz" << "速尔快递";
        QTest::newRow("gznd customer") << "gznd" << "Command2" << "xzgsmc" << "港中能达";
        QTest::newRow("gznd item") << "gznd" << "Command8" << "njxz" << "港中能达";
    }
    void pickerTags()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QString, picker);
        QFETCH(QString, tag);
        open(form);
        QString seen;
        // Runs while the picker is open, inside click(), so capturing the local `seen` by
        // reference holds. The cast needs the dialog to be a FakePicker. If no dialog opened,
        // `seen` would stay empty.
        p->modalScript().actions.push_back([&](QDialog *d) { seen = static_cast<FakePicker *>(d)->tag(); });
        click(*w, button);
        QCOMPARE(p->modalScript().opened, QStringList{picker});
        QCOMPARE(seen, tag);
    }
};

QTEST_MAIN(TestEmsLookup)
#include "test_ems_lookup.moc"
