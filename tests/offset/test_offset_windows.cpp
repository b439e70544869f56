/*
 * Exercises the windows ttkd, htky2, ydky, ydky2 and dfkd by working their controls and reading
 * the boxes back. A typical test opens a window, makes a customer the recipient, clicks a button
 * and compares texts, visibility or focus with the seeded kCustomers and kSender. Answers and
 * dialog actions are queued before the click that needs them. Changed customers, settings and
 * layout files are written before the window is opened or reopened, so that the new window reads
 * them. Data-driven tests run one body over several windows and guard the boxes that some of them
 * lack.
 */
#include "offsetfixture.h"
#include "app/zbd.h"
#include "platform/dialogs.h"
#include "platform/profilefile.h"
#include "program/programwindows.h"
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

using namespace mq;
using namespace mq::test;

namespace {

// The lines of a file that hold something.
QStringList nonEmptyLines(const QString &path)
{
    // A file that can't be opened gives an empty list, so a test looking for a line in it fails at
    // that check.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Joins the captions of the first two pages with a bar, so that one string in a data row covers
// both, as in "天天快递打印|天天快递打印设置".
QString tabCaptions(const FormWindow &w)
{
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    return tabs->tabText(0) + QLatin1Char('|') + tabs->tabText(1);
}

bool shown(const FormWindow &w, const char *name)
{
    // A control the window does not have counts as not shown. This lets openingState() keep absent
    // and hidden controls in one list.
    QWidget *c = w.control(QString::fromLatin1(name));
    return c && c->isVisibleTo(&w);
}

} // namespace

// The TTK, Hongtong, Yunda and drop-ship windows: what each shows and locks, the
// split address, the dates, the switches at activation, the drop-ship window's
// clear buttons and Enter chain, the layout files.
class TestOffsetWindows : public WindowTest {
    Q_OBJECT

public:
    TestOffsetWindows() : WindowTest(seedOffsetRecords) {}

    // Makes the first customer the recipient by one path (the customers all have
    // the same address).
    void runPath(const QString &path)
    {
        // "row" and "pick" land on kCustomers[1], other paths on whatever they find, so callers
        // may rely only on what all customers share. A path without a branch, such as "load",
        // changes nothing.
        if (path == "row") {
            gridOf(*w)->clickRow(1);
        } else if (path == "search") {
            enter(*w, "Text26", "大学");
            click(*w, "Command5");
        } else if (path == "initials") {
            type(*w, "Text26", "bjdx");
            click(*w, "Command10");
        } else if (path == "no answer") {
            enter(*w, "Text26", "无此客户");
            // The search finds nobody and asks a question during the click, so the answer No has
            // to be in the queue beforehand.
            p->scripted().answers.push_back(MsgResult::No);
            click(*w, "Command5");
        } else if (path == "pick") {
            // The picker is modal too: its confirmation is queued first, Command4 then opens it,
            // and settle() lets the window finish before the caller reads the boxes.
            p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc));
            click(*w, "Command4");
            settle();
        } else if (path == "refresh") {
            click(*w, "Command1");
        }
    }

private slots:
    void openingState_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("locked");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("absentOrHidden");
        const QStringList sender{"Text4", "Text3", "Text30"};
        const QStringList yunda{"Text4", "Text3", "Text30", "Text23", "Text25", "Text2"};
        // The dates are matched by position with Text16, Text46, Text47 and Text48. Here there are
        // only three, because Text48 is the second address line in this window and stays hidden
        // while the address is short.
        QTest::newRow("ttkd") << "ttkd" << "天天快递打印|天天快递打印设置" << QStringList{"2026", "3", "7"} << sender
                              << QStringList{"Text53", "Text24", "Text86", "Text32", "Text50", "Label12"}
                              << QStringList{"Check8", "Command6", "Text48"};
        QTest::newRow("htky2") << "htky2" << "鸿通快运打印|鸿通快运打印设置" << QStringList{"2026", "3", "7"} << sender
                               << QStringList{"Text53", "Text24", "Text86", "Text50", "Label12"}
                               << QStringList{"Check8", "Command6", "Text48", "Text32", "Label15"};
        // The fourth date entry, 9, is the hour: in this window Text48 belongs to the date and is
        // visible, unlike in ttkd and htky2.
        QTest::newRow("ydky") << "ydky" << "韵达快运打印|韵达快运打印设置" << QStringList{"2026", "3", "7", "9"} << yunda
                              << QStringList{"Command6", "Text48", "Label12"}
                              << QStringList{"Check8", "Text53", "Text24", "Text50", "Text86"};
        // An empty date list means that no date box is compared for ydky2, which shows neither
        // Text16 nor Text48.
        QTest::newRow("ydky2") << "ydky2" << "韵达快运打印|韵达快运打印设置" << QStringList{} << yunda
                               << QStringList{"Command6", "Label12"}
                               << QStringList{"Check8", "Text53", "Text24", "Text50", "Text16", "Text48"};
        QTest::newRow("dfkd") << "dfkd" << "代发快递打印|代发打印设置" << QStringList{"2026", "3", "7", "9"}
                              << QStringList{} << QStringList{"Check8", "Text53", "Text24", "Text50", "Command15"}
                              << QStringList{"Label12", "Text52"};
    }
    void openingState()
    {
        QFETCH(QString, form);
        QFETCH(QString, tabs);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, locked);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, absentOrHidden);
        open(form);
        QCOMPARE(tabCaptions(*w), tabs);
        QCOMPARE(w->text("Text4"), kSender.lxr);
        QCOMPARE(w->text("Text9"), QString("0571-88886666"));
        QCOMPARE(w->text("Text17"), kSender.lxr);
        QCOMPARE(w->text("Text23"), kCustomers[0].lxr);
        QCOMPARE(w->text("Text2"), kCustomers[0].dzh);
        QCOMPARE(w->text("Text24"), kCustomers[0].sj);
        // The windows do not all have these boxes, so each is looked up first and a missing one is
        // passed over.
        for (const char *empty : {"Text32", "Text10", "Text15", "Text7", "Text86"})
            if (w->control(empty))
                QVERIFY2(w->text(empty).isEmpty(), empty);
        QCOMPARE(w->text("Text49"), QString("1"));
        const char *dateBoxes[] = {"Text16", "Text46", "Text47", "Text48"};
        // Runs over the expected values, not the box names, so a row with three dates never
        // compares Text48 and a row with none compares nothing.
        for (int i = 0; i < dates.size(); ++i)
            QCOMPARE(w->text(dateBoxes[i]), dates[i]);
        if (form == "ttkd" || form == "htky2" || form == "dfkd")
            QCOMPARE(w->text("Text50"), QString("浙江杭州"));
        QCOMPARE(focusName(*w), QString("Text26"));
        // Checks both directions: a box named in the locked list has to be read-only and one left
        // out has to be editable. Boxes that are absent or hidden are skipped, so the lists
        // describe only what the user can see.
        for (const QString &b : QStringList{"Text4", "Text3", "Text30", "Text23", "Text25", "Text2", "Text9", "Text10", "Text15",
                                 "Text17", "Text32"})
            if (w->box(b) && shown(*w, b.toLatin1().constData()))
                QVERIFY2(w->box(b)->isReadOnly() == locked.contains(b), qPrintable(b));
        for (const QString &c : visible)
            QVERIFY2(shown(*w, c.toLatin1().constData()), qPrintable(c));
        for (const QString &c : absentOrHidden)
            QVERIFY2(!shown(*w, c.toLatin1().constData()), qPrintable(c));
    }

    // The address goes over two lines after every fill of a customer.
    void splitAfterEveryFill_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("length");
        // Two windows, seven paths and three lengths make 42 rows. Length 19 just fits the first
        // line, 20 is the first to overflow, and 25 leaves six characters for the second.
        for (const char *form : {"ttkd", "htky2"})
            for (const char *path : {"load", "row", "search", "initials", "no answer", "pick", "refresh"})
                for (int length : {19, 20, 25})
                    QTest::addRow("%s %s %d", form, path, length) << form << path << length;
    }
    void splitAfterEveryFill()
    {
        QFETCH(QString, form);
        QFETCH(QString, path);
        QFETCH(int, length);
        // The two characters of "1号" are part of the length. For 20 that is 18 repeated characters
        // and "1号", so the cut after 19 falls between "1" and "号".
        const QString address = QString(length - 2, QChar(0x8DEF)) + "1号";
        QList<CustomerRow> rows = kCustomers;
        // Every customer gets this address because the paths choose different customers; the
        // expected split is then the same whichever one is filled in.
        for (CustomerRow &c : rows)
            c.dzh = address;
        QVERIFY(seedCustomers(p->programFolder(), rows));
        open(form);
        if (path != "load") {
            // Something else in the boxes first, so that the path has to write them.
            w->setText("Text2", "x");
            w->setText("Text48", "y");
            runPath(path);
        }
        QCOMPARE(w->text("Text2"), address.left(19));
        QCOMPARE(w->text("Text48"), address.mid(19));
        // The second line is visible only when it has text: hidden at 19, shown at 20 and 25.
        QCOMPARE(shown(*w, "Text48"), length > 19);
        // The two lines joined have to give the address back, so that nothing is lost or doubled
        // at the cut.
        QCOMPARE(w->text("Text2") + w->text("Text48"), address);
    }

    void activationAndTypingDoNotSplit()
    {
        // 24 characters split into 19 and 5, which gives Text48 a known text that the later steps
        // must leave as it is.
        const QString address = QString(24, QChar(0x8DEF));
        QList<CustomerRow> rows = kCustomers;
        rows[0].dzh = address;
        QVERIFY(seedCustomers(p->programFolder(), rows));
        open("ttkd");
        QCOMPARE(w->text("Text48"), QString(5, QChar(0x8DEF)));
        roundTripItemPicker();
        QCOMPARE(w->text("Text48"), QString(5, QChar(0x8DEF))); // not the hour
        QCOMPARE(w->text("Text47"), QString("7"));
        // 26 letters would overflow the 19 of a first line, yet typing leaves them whole in Text2:
        // the split belongs to filling in a customer, not to editing the box.
        type(*w, "Text2", "abcdefghijklmnopqrstuvwxyz");
        QCOMPARE(w->text("Text2"), QString("abcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(w->text("Text48"), QString(5, QChar(0x8DEF)));
    }

    void hongtongDerivesTheHiddenDestination()
    {
        open("htky2");
        gridOf(*w)->clickRow(1);
        // The box is filled although the user can't see it here: province and city of the selected
        // customer, joined without a separator.
        QCOMPARE(w->text("Text32"), kCustomers[1].sheng + kCustomers[1].shi);
        QVERIFY(!shown(*w, "Text32"));
        QCOMPARE(w->text("Text10"), QString("010-62750000"));
        QCOMPARE(w->text("Text24"), kCustomers[1].sj);
    }

    // The Hongtong site is a setting without a default: unset, neither "网址：" nor
    // an address shows; set in settings.ini, both show and the link opens it.
    void hongtongSiteIsASetting()
    {
        open("htky2");
        QCOMPARE(w->text("Label12"), QString());
        QVERIFY(!shown(*w, "Label11"));
        const QString site = QStringLiteral("https://www.example.cn/ht");
        // Written while the window is open, so the setting takes effect only through the reopen()
        // that follows.
        QVERIFY(ProfileFile::write(p->filePath("settings.ini"), "Settings", "Site.htky2", site));
        reopen();
        QVERIFY(shown(*w, "Label11"));
        QCOMPARE(w->text("Label11"), QString("网址："));
        QCOMPARE(w->text("Label12"), QString("www.example.cn/ht"));
        QTest::mouseClick(w->control("Label12"), Qt::LeftButton);
        QCOMPARE(p->recordedShell().addresses, QStringList{site});
    }

    // Activation re-applies both switches as they stand.
    void activationKeepsTheSwitches_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : {"ttkd", "htky2", "ydky", "ydky2", "dfkd"})
            QTest::newRow(form) << form;
    }
    void activationKeepsTheSwitches()
    {
        QFETCH(QString, form);
        open(form);
        // Option2 and Option4 empty the sender boxes and Text17 between them. The round trip
        // through the item picker then activates the window again, which must not bring back the
        // sender that was switched off.
        click(*w, "Option2");
        click(*w, "Option4");
        roundTripItemPicker();
        for (const char *box : {"Text4", "Text3", "Text30", "Text9", "Text50", "Text17"})
            if (w->control(box))
                QVERIFY2(w->text(box).isEmpty(), box);
        QCOMPARE(w->text("Text49"), QString("0"));
        // Option1 restores the sender boxes and Option3 restores Text17. They are clicked one
        // after the other so that each is checked by itself.
        click(*w, "Option1");
        // Switching the sender back on writes the phone with two hyphens, where opening the window
        // writes one; openingState() expects "0571-88886666" in the same box.
        QCOMPARE(w->text("Text9"), QString("0571--88886666"));
        QCOMPARE(w->text("Text4"), kSender.lxr);
        if (w->control("Text50"))
            QCOMPARE(w->text("Text50"), QString("浙江杭州"));
        click(*w, "Option3");
        QCOMPARE(w->text("Text17"), kSender.lxr);
    }

    void refreshSeparators_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("recipientPhone");
        QTest::newRow("ttkd") << "ttkd" << "021-55554444";
        QTest::newRow("htky2") << "htky2" << "021-55554444";
        QTest::newRow("ydky") << "ydky" << "021-55554444";
        QTest::newRow("ydky2") << "ydky2" << "021-55554444";
        // Only the drop-ship window doubles the hyphen in the recipient's phone on a refresh. The
        // sender's phone is doubled in all five.
        QTest::newRow("dfkd") << "dfkd" << "021--55554444";
    }
    void refreshSeparators()
    {
        QFETCH(QString, form);
        QFETCH(QString, recipientPhone);
        open(form);
        // Moves off the first customer, so that finding kCustomers[0] in the boxes afterwards
        // proves that the refresh went back to it.
        gridOf(*w)->clickRow(1);
        click(*w, "Command1");
        QCOMPARE(w->text("Text10"), recipientPhone);
        QCOMPARE(w->text("Text9"), QString("0571--88886666"));
        QCOMPARE(w->text("Text23"), kCustomers[0].lxr);
        QCOMPARE(focusName(*w), QString("Text26"));
    }

    void yundaCopiesTheMobile_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("ydky") << "ydky";
        QTest::newRow("ydky2") << "ydky2";
    }
    void yundaCopiesTheMobile()
    {
        QFETCH(QString, form);
        open(form);
        gridOf(*w)->clickRow(1);
        // The landline is checked before the click, so the mobile found afterwards is known to
        // come from Command6.
        QCOMPARE(w->text("Text10"), QString("010-62750000"));
        click(*w, "Command6");
        QCOMPARE(w->text("Text10"), kCustomers[1].sj);
    }

    void cancelledPickKeepsTheBoxes_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : {"ttkd", "htky2", "ydky", "ydky2", "dfkd"})
            QTest::newRow(form) << form;
    }
    void cancelledPickKeepsTheBoxes()
    {
        QFETCH(QString, form);
        open(form);
        gridOf(*w)->clickRow(1);
        // Cancelling must leave the customer chosen by the row click in the boxes, and the
        // window's record set must still hold all three customers.
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, "Command4");
        settle();
        QCOMPARE(w->text("Text7"), QString());
        QCOMPARE(w->text("Text23"), kCustomers[1].lxr);
        QCOMPARE(customersOf(*w).recordCount(), 3);
    }

    // ---- the drop-ship window ----

    void dropShipClearButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("focus");
        // Together these two lists name the thirteen boxes that the buttons can empty. Command15
        // has to empty both groups and puts the focus where the sender button does.
        const QStringList sender{"Text4", "Text50", "Text30", "Text3", "Text9", "Text53", "Text15"};
        const QStringList recipient{"Text23", "Text32", "Text2", "Text25", "Text10", "Text24"};
        QTest::newRow("sender") << "Command6" << sender << "Text4";
        QTest::newRow("recipient") << "Command14" << recipient << "Text23";
        QTest::newRow("all") << "Command15" << sender + recipient << "Text4";
    }
    void dropShipClearButtons()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, emptied);
        QFETCH(QString, focus);
        open("dfkd");
        gridOf(*w)->clickRow(1);
        // Text15 is empty when the window opens. It needs a text here, because the test first
        // requires all thirteen boxes to be filled, so that an empty one later is the button's
        // doing.
        enter(*w, "Text15", "文件");
        click(*w, "Check8");
        QCOMPARE(w->button(button)->text().isEmpty(), false);
        // Boxes that no clear button may touch. Their texts are stored before the click and
        // compared after it, Text52 with the tick set by Check8 among them.
        const QStringList kept{"Text17", "Text16", "Text46", "Text47", "Text48", "Text52", "Text49", "Text11", "Text26"};
        QHash<QString, QString> before;
        for (const QString &b : kept)
            before[b] = w->text(b);
        for (const char *b : {"Text4", "Text50", "Text30", "Text3", "Text9", "Text53", "Text15", "Text23", "Text32",
                              "Text2", "Text25", "Text10", "Text24"}) {
            QVERIFY2(!w->text(b).isEmpty(), b);
        }
        click(*w, button);
        // Tests equality, not just emptiness: a box outside the button's list has to keep its
        // text, so a button that clears too much fails as well.
        for (const char *b : {"Text4", "Text50", "Text30", "Text3", "Text9", "Text53", "Text15", "Text23", "Text32",
                              "Text2", "Text25", "Text10", "Text24"})
            QVERIFY2(w->text(b).isEmpty() == emptied.contains(b), b);
        for (const QString &b : kept)
            QCOMPARE(w->text(b), before[b]);
        QCOMPARE(focusName(*w), focus);
        QVERIFY(static_cast<QCheckBox *>(w->toggle("Check8"))->isChecked());
    }

    void dropShipEnterChain()
    {
        open("dfkd");
        const QStringList chain{"Text4", "Text50", "Text30", "Text3", "Text9", "Text53", "Text15",
                                "Text23", "Text32", "Text2", "Text25", "Text10", "Text24", "Command3"};
        // Stops one short of the end, so Return is sent to the boxes only and never to Command3,
        // which would print.
        for (int i = 0; i + 1 < chain.size(); ++i) {
            w->box(chain[i])->setFocus();
            QTest::keyClick(w->box(chain[i]), Qt::Key_Return);
            QCOMPARE(focusName(*w), chain[i + 1]);
        }
        QVERIFY(p->recorder().records.isEmpty()); // Enter pressed nothing
        // The search box is not part of the chain: Return there moves the focus to the Command10
        // button.
        w->box("Text26")->setFocus();
        QTest::keyClick(w->box("Text26"), Qt::Key_Return);
        QCOMPARE(focusName(*w), QString("Command10"));
    }

    void dropShipPrintsATypedSender()
    {
        open("dfkd");
        gridOf(*w)->clickRow(1);
        // Empties the sender first. Only three of its boxes are typed again, so Text3 stays empty
        // and must be missing from the print.
        click(*w, "Command6");
        type(*w, "Text4", "Li Lei");
        type(*w, "Text9", "010-1234");
        type(*w, "Text30", "Beijing Road 1");
        click(*w, "Command3");
        const QHash<QString, PrintRecord> at = printedByBox(p->recorder(), *w);
        QCOMPARE(at["Text4"].text, QString("Li Lei"));
        QCOMPARE(at["Text4"].x, 1995.0);
        QCOMPARE(at["Text9"].text, QString("010-1234"));
        QCOMPARE(at["Text9"].y, 3420.0);
        QCOMPARE(at["Text30"].text, QString("Beijing Road 1"));
        QVERIFY(!at.contains("Text3"));
        // The activation, also after a print, keeps the typed phone; a fill writes
        // the record's sender again.
        roundTripItemPicker();
        QCOMPARE(w->text("Text9"), QString("010-1234"));
        QCOMPARE(w->text("Text4"), QString("Li Lei"));
        // Selecting a row counts as a fill, so the sender typed by hand is replaced by the stored
        // one, including Text53, which was left empty.
        gridOf(*w)->clickRow(0);
        QCOMPARE(w->text("Text4"), kSender.lxr);
        QCOMPARE(w->text("Text53"), kSender.sj);
    }

    void dropShipSmsTick()
    {
        open("dfkd");
        QCOMPARE(w->text("Text52"), QString());
        click(*w, "Check8");
        QCOMPARE(w->text("Text52"), QString("√"));
        click(*w, "Check8");
        // Unticking leaves a single blank, not the empty text the window opened with.
        QCOMPARE(w->text("Text52"), QString(" "));
    }

    // ---- layout files ----

    void keysWithoutBoxKeptAsRead_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("key");
        QTest::newRow("Yunda text19") << "ydky" << "text19";
        QTest::newRow("Yunda text83") << "ydky" << "text83";
        QTest::newRow("Yunda 2 text74") << "ydky2" << "text74";
        QTest::newRow("Hongtong text77") << "htky2" << "text77";
    }
    void keysWithoutBoxKeptAsRead()
    {
        QFETCH(QString, form);
        QFETCH(QString, key);
        // The file is in place before the window opens. "12abc" is not a number and its key has no
        // box, so it shows whether saving writes such a line back unchanged.
        QVERIFY(writeFile(layoutPath(*p, form), {"[Myapp]", key + "=12abc", "text58=57"}));
        open(form);
        // The file holds the offset multiplied by 57: text58=57 appears as 1 in Text40, and saving
        // 2 writes 2 × 57 = 114.
        QCOMPARE(w->text("Text40"), QString("1"));
        saveOffset("Text40", "2");
        const QStringList lines = nonEmptyLines(layoutPath(*p, form));
        QVERIFY(lines.contains(key + "=12abc"));
        QVERIFY(lines.contains("text58=114"));
    }

    void reopenedWithSavedOffsets_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : {"ttkd", "htky2", "ydky", "ydky2", "dfkd"})
            QTest::newRow(form) << form;
    }
    void reopenedWithSavedOffsets()
    {
        QFETCH(QString, form);
        open(form);
        saveOffset("Text41", "-1.5");
        // The first window is destroyed before the second is opened, so the offset can only come
        // from the layout file.
        w.reset();
        open(form);
        QCOMPARE(w->text("Text41"), QString("-1.5"));
        // Text79 carries the same offset in the units of the file: -1.5 × 57 = -85.5.
        QCOMPARE(w->text("Text79"), QString("-85.5"));
        QVERIFY(w->box("Text41")->isReadOnly());
    }

    // ---- the main window ----

    void mainWindowOpensTheWindows_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        // Button caption and window title are separate columns because they can differ: "韵达（二）"
        // opens a window titled "韵达快运二".
        QTest::newRow("TTK") << "天天快递" << "ttkd" << "天天快递";
        QTest::newRow("Hongtong") << "鸿通快运" << "htky2" << "鸿通快运";
        QTest::newRow("Yunda") << "韵达快运" << "ydky" << "韵达快运";
        QTest::newRow("Yunda 2") << "韵达（二）" << "ydky2" << "韵达快运二";
        QTest::newRow("drop-ship") << "代发快递" << "dfkd" << "代发快递打印";
    }
    void mainWindowOpensTheWindows()
    {
        QFETCH(QString, caption);
        QFETCH(QString, form);
        QFETCH(QString, title);
        // A registry of its own, filled here and handed to the main window, so the test does not
        // depend on what the shared one contains.
        WindowRegistry registry;
        registerProgramWindows(registry);
        zbd main(*p, registry);
        main.show();
        QPushButton *b = nullptr;
        for (QPushButton *c : main.findChildren<QPushButton *>())
            if (c->text() == caption)
                b = c;
        QVERIFY(b);
        QVERIFY(b->isEnabled());
        QString seen, recipient;
        // Queued before the click because the window opens modally. The action stores what it sees
        // in locals of this test, which are compared once the click has returned.
        p->modalScript().actions.push_back([&](QDialog *d) {
            seen = d->windowTitle();
            recipient = static_cast<FormWindow *>(d)->text("Text25");
        });
        QTest::mouseClick(b, Qt::LeftButton);
        // Comparing the whole list also proves that the button opened one window and no other.
        QCOMPARE(p->modalScript().opened, QStringList{form});
        QCOMPARE(seen, title);
        QCOMPARE(recipient, kCustomers[0].gsmc);
    }
};

QTEST_MAIN(TestOffsetWindows)
#include "test_offset_windows.moc"
