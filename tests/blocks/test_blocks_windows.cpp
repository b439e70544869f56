/*
 * Drives five express-form windows through Qt Test tables and compares what their boxes, focus,
 * printout and layout file show afterwards. A test opens a window by form name, acts on controls
 * found by their object names, then reads the result back. The fixture shares the program p and
 * the current window w between helpers, so open() must come before a use of w. Customers and
 * layout files that a test prepares are written before open(), and dialog actions or message
 * answers are queued before the click that triggers them.
 */
#include "blocksfixture.h"
#include "platform/dialogs.h"
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

using namespace mq;
using namespace mq::test;

namespace {

// These names serve both as the argument of open() and, in other tests, as the key of the layout
// file. Only the address split runs over this list; the other tables name their forms row by row,
// because the windows differ in controls, places and expected texts.
const QStringList kForms{"sfkd", "sfkd2", "bsky", "kjkd", "dbkd"};

// The ways a customer becomes the recipient, each after another customer with a
// 30-character address was shown (so that a path that does not split shows).
enum class Path { Load, Reload, Search, Row, Picked, WebEntry };

} // namespace

// addColumn<Path> and QFETCH pass the value through Qt's meta-type system. The macro specialises a
// Qt template, so it has to stand outside the anonymous namespace and after the enum is complete.
Q_DECLARE_METATYPE(Path)

// The font-block windows: filling, the two-limit address split, phone lines, the
// pickers, ticks, the account number and the settings tab's locking.
class TestBlocksWindows : public WindowTest {
    Q_OBJECT

public:
    TestBlocksWindows() : WindowTest(seedBlocksRecords, registerBlocksTestWindows) {}

    // Makes the first seeded customer the recipient by the given path. It needs an open window and
    // the two customers of addressSplit(); only WebEntry uses the address argument, as the other
    // paths take it from the record. This is not a slot, so Qt Test does not run it as a test. A
    // failing QVERIFY here returns from this helper only, and the caller goes on to its own
    // comparisons.
    void runPath(Path path, const QString &address)
    {
        // Opening the window has already filled in the first customer; clicking another row now
        // would destroy the state this path is meant to check.
        if (path == Path::Load)
            return;
        // Row 1 holds the 30-character address, which is over both limits and splits into 19 and
        // 11. The second line is therefore visible beforehand, and a path that fails to clear or
        // hide it is caught.
        gridOf(*w)->clickRow(1);
        QVERIFY(w->box("Text19")->isVisibleTo(w.get()));
        switch (path) {
        // Already returned above; the case stays so that the switch names every enumerator.
        case Path::Load:
            break;
        case Path::Reload:
            click(*w, "Command4");
            break;
        case Path::Search:
            // Of the two seeded customers only the first has this character in its name, so the
            // search has a single possible result.
            enter(*w, "Text21", "甲");
            click(*w, "Command5");
            break;
        case Path::Row:
            gridOf(*w)->clickRow(0);
            break;
        case Path::Picked:
            p->modalScript().actions.push_back(confirmCompany("甲公司"));
            click(*w, "Command2");
            settle();
            break;
        case Path::WebEntry:
            // The address is captured by value because the action is stored and runs later, once
            // the click has opened the dialog. The cast relies on Command11 opening a FormWindow.
            p->modalScript().actions.push_back([address](QDialog *d) {
                auto *f = static_cast<FormWindow *>(d);
                f->setText("Text9", address);
                click(*f, "Command1");
            });
            click(*w, "Command11");
            settle();
            break;
        }
    }

private slots:
    // 19 characters on line 1 and the rest on line 2: beyond 19 on a grid click
    // and in web entry, beyond 21 on every other path.
    void addressSplit_data()
    {
        // The table gives 5 forms x 6 paths x 4 lengths, less the 4 web rows that kjkd does not
        // have: 116 rows.
        QTest::addColumn<QString>("form");
        QTest::addColumn<Path>("path");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("split");
        // The limit is the longest address that still stays on one line for that path. It decides
        // only whether to split, not where.
        const struct {
            const char *name;
            Path path;
            int limit;
        } paths[] = {{"load", Path::Load, 21},     {"reload", Path::Reload, 21}, {"search", Path::Search, 21},
                     {"row", Path::Row, 19},       {"picked", Path::Picked, 21}, {"web", Path::WebEntry, 19}};
        for (const QString &form : kForms)
            for (const auto &pa : paths) {
                if (pa.path == Path::WebEntry && form == QLatin1String("kjkd"))
                    continue; // no web entry
                // The four lengths bracket both limits: 19 never splits, 20 and 21 split only
                // where the limit is 19, and 22 splits on each path. A window that mixed up the
                // two limits would fail at 20 or 21.
                for (int n : {19, 20, 21, 22})
                    QTest::addRow("%s %s %d", qPrintable(form), pa.name, n) << form << pa.path << n << (n > pa.limit);
            }
    }
    void addressSplit()
    {
        QFETCH(QString, form);
        QFETCH(Path, path);
        QFETCH(int, length);
        QFETCH(bool, split);
        const QString address = addressOf(length);
        // The customers must be stored before open(), because the Load path checks what opening
        // alone puts into the boxes. Their order matters too: runPath() counts on the short
        // address in row 0 and the long one in row 1.
        QVERIFY(seedCustomers(p->programFolder(), {{"甲公司", "021", "1", address, "", "", "甲", "", "JGS"},
                                                   {"乙公司", "010", "2", addressOf(30), "", "", "乙", "", "YGS"}}));
        open(form);
        runPath(path, address);
        // The cut is at 19 even where the limit is 21: 22 characters after a reload give 19 and 3,
        // not 21 and 1, while 21 characters stay whole. By a row click 20 characters give 19 and
        // 1.
        QCOMPARE(w->text("Text2"), split ? address.left(19) : address);
        QCOMPARE(w->text("Text19"), split ? address.mid(19) : QString());
        // An unsplit address must hide the second box as well as empty it.
        QCOMPARE(w->box("Text19")->isVisibleTo(w.get()), split);
    }

    // Phone lines: area code, "-", number, rebuilt after every fill and activation,
    // but an activation leaves a line the user typed as typed.
    void phoneLines_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("sfkd") << "sfkd";
        QTest::newRow("bsky") << "bsky";
        QTest::newRow("dbkd") << "dbkd";
    }
    void phoneLines()
    {
        QFETCH(QString, form);
        open(form);
        QCOMPARE(w->text("Text66"), QString("0571-88886666"));
        QCOMPARE(w->text("Text65"), QString("021-55554444"));
        // The dash is kept when the area code is empty, so the line starts with it.
        gridOf(*w)->clickRow(2); // no area code
        QCOMPARE(w->text("Text65"), QString("-33332222"));
        // Cancelling the picker activates the window again without a new fill, so the typed line
        // must survive. The grid click after it is a fill and replaces the typed text.
        enter(*w, "Text65", "typed");
        roundTrip(cancelPicker(), "Command6");
        QCOMPARE(w->text("Text65"), QString("typed"));
        gridOf(*w)->clickRow(2);
        QCOMPARE(w->text("Text65"), QString("-33332222"));
    }

    // Web entry: the typed recipient, the phone line "-" and the typed phone, the
    // typed mobile where the window has a mobile box.
    void webEntry_data()
    {
        QTest::addColumn<QString>("form");
        // An empty mobile marks a window without a mobile box and skips that comparison.
        QTest::addColumn<QString>("mobile");
        QTest::newRow("sfkd") << "sfkd" << "13912345678";
        QTest::newRow("sfkd2") << "sfkd2" << "13912345678";
        QTest::newRow("bsky") << "bsky" << "13912345678";
        QTest::newRow("dbkd") << "dbkd" << QString();
    }
    void webEntry()
    {
        QFETCH(QString, form);
        QFETCH(QString, mobile);
        open(form);
        // The dialog numbers its boxes differently from the calling window: its Text2 arrives in
        // Text23, Text4 in Text25, Text9 in Text2, Text3 in Text65, Text6 in Text10, Text7 in
        // Text26 and Text8 in Text27.
        p->modalScript().actions.push_back([](QDialog *d) {
            auto *f = static_cast<FormWindow *>(d);
            f->setText("Text2", "张三");
            f->setText("Text4", "某公司");
            f->setText("Text9", "某路1号");
            f->setText("Text3", "88776655");
            f->setText("Text6", "13912345678");
            f->setText("Text7", "书");
            f->setText("Text8", "2");
            click(*f, "Command1");
        });
        click(*w, "Command11");
        settle();
        QCOMPARE(w->text("Text23"), QString("张三"));
        QCOMPARE(w->text("Text25"), QString("某公司"));
        QCOMPARE(w->text("Text2"), QString("某路1号"));
        // The area code part is empty here: the one from the customer shown before must not be
        // joined to the typed phone.
        QCOMPARE(w->text("Text65"), QString("-88776655"));
        QCOMPARE(w->text("Text26"), QString("书"));
        if (!mobile.isEmpty())
            QCOMPARE(w->text("Text10"), mobile);
        // sfkd2 keeps the mobile hidden: "收件人电话改手机" puts the typed one on the number.
        if (form == QLatin1String("sfkd2")) {
            click(*w, "Command1");
            QCOMPARE(w->text("Text8"), mobile);
        }
        // bsky is left out of the quantity check; its Enter chain likewise goes from Text26
        // straight to Command3, without Text27.
        if (form != QLatin1String("bsky"))
            QCOMPARE(w->text("Text27"), QString("2"));
        QCOMPARE(p->modalScript().opened.last(), QString("tqwy"));
    }

    // Every picker gets the window's own tag.
    void callerTags_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("tag");
        QTest::newRow("sfkd") << "sfkd" << "顺丰速运";
        QTest::newRow("sfkd2") << "sfkd2" << "顺丰速运二";
        QTest::newRow("bsky") << "bsky" << "百世快运";
        QTest::newRow("kjkd") << "kjkd" << "快捷快递";
        QTest::newRow("dbkd") << "dbkd" << "德邦快递";
    }
    void callerTags()
    {
        QFETCH(QString, form);
        QFETCH(QString, tag);
        open(form);
        // The queued actions write to this local through a pointer or reference, so they must have
        // run before the function ends; the click and settle() after each push see to that.
        QString seen;
        p->modalScript().actions.push_back(confirmCompany("北京大学出版社", &seen));
        click(*w, "Command2");
        settle();
        QCOMPARE(seen, tag);
        QCOMPARE(w->text("Text25"), QString("北京大学出版社"));
        QCOMPARE(focusName(*w), QString("Text21"));

        // The contents picker writes straight into the calling window before it accepts. Since
        // seen still holds the tag from the first picker, it is the new text in Text26 that shows
        // this action ran.
        p->modalScript().actions.push_back([&seen](QDialog *d) {
            seen = static_cast<FakePicker *>(d)->tag();
            callingWindow(d)->writeBox("Text26", "样品");
            d->accept();
        });
        click(*w, "Command6");
        settle();
        QCOMPARE(seen, tag);
        QCOMPARE(w->text("Text26"), QString("样品"));
        // kjkd has no web entry.
        QCOMPARE(w->findChild<QWidget *>("Command11") != nullptr, form != QLatin1String("kjkd"));
    }

    // The SMS tick: empty before the first click, "√" ticked, one blank cleared.
    void smsTick_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("sfkd") << "sfkd";
        QTest::newRow("sfkd2") << "sfkd2";
        QTest::newRow("kjkd") << "kjkd";
    }
    void smsTick()
    {
        QFETCH(QString, form);
        open(form);
        QCOMPARE(w->text("Text50"), QString());
        click(*w, "Check1");
        QCOMPARE(w->text("Text50"), QString("√"));
        click(*w, "Check1");
        QCOMPARE(w->text("Text50"), QString(" "));
    }

    // kjkd's "寄付" / "到付": once either is ticked exactly one stays ticked.
    void paymentPair()
    {
        open("kjkd");
        auto *paid = w->findChild<QCheckBox *>("Check2");
        auto *collect = w->findChild<QCheckBox *>("Check3");
        QCOMPARE(w->text("Text70"), QString());
        QCOMPARE(w->text("Text71"), QString());
        // The pair starts with both clear, the one time that neither is ticked. This first click
        // must leave the other mark's text empty.
        click(*w, "Check2");
        QVERIFY(paid->isChecked() && !collect->isChecked());
        QCOMPARE(w->text("Text70"), QString("√"));
        QCOMPARE(w->text("Text71"), QString());
        // Clearing "寄付" on the way writes "√ " (the mark and a blank) for "到付".
        click(*w, "Check3");
        QVERIFY(!paid->isChecked() && collect->isChecked());
        QCOMPARE(w->text("Text70"), QString());
        QCOMPARE(w->text("Text71"), QString("√ "));
        // Clicking the ticked box again does not return to "neither": it hands the tick back to
        // Check2, and Text71 goes from the mark and blank to empty.
        click(*w, "Check3");
        QVERIFY(paid->isChecked() && !collect->isChecked());
        QCOMPARE(w->text("Text70"), QString("√"));
        QCOMPARE(w->text("Text71"), QString());
        // The marks print at their own places.
        const QList<PrintRecord> texts = printOnce();
        // The first place belongs to the mark in Text70. The second must have no print record at
        // all, as Text71 is empty by now.
        QCOMPARE(at(texts, 3135, 5130)->text, QString("√"));
        QVERIFY(!at(texts, 4560, 5130));
    }

    // The recipient's mobile copied onto the phone number; the area code stays.
    void copyMobileToPhone_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("sfkd2") << "sfkd2" << "收件人电话改手机";
        QTest::newRow("kjkd") << "kjkd" << "电话处填手机(&T)";
    }
    void copyMobileToPhone()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        open(form);
        QCOMPARE(w->button("Command1")->text(), caption);
        // The mobile box is hidden but still filled, and the button copies from it.
        QVERIFY(!w->box("Text10")->isVisibleTo(w.get()));
        click(*w, "Command1");
        QCOMPARE(w->text("Text8"), QString("13700001111"));
        // Only the number is replaced. The area code keeps its own box and is printed beside the
        // mobile, which the two printed() checks confirm.
        QCOMPARE(w->text("Text6"), QString("021"));
        const QList<PrintRecord> texts = printOnce();
        QVERIFY(printed(texts, "13700001111"));
        QVERIFY(printed(texts, "021"));
    }

    // The SF account number: "text64" stored means none; typed into Text57 it
    // prints, also after a print and the activation after it, until typed over.
    void accountNumber_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QString>("shown");
        for (const char *form : {"sfkd", "sfkd2"}) {
            QTest::addRow("%s absent", form) << form << QStringList{} << QString();
            QTest::addRow("%s text64", form) << form << QStringList{"text64=text64"} << QString();
            // The "none" value is matched with its case: "text64" shows nothing, while "TEXT64"
            // counts as a number and is shown.
            QTest::addRow("%s TEXT64", form) << form << QStringList{"text64=TEXT64"} << QString("TEXT64");
            QTest::addRow("%s number", form) << form << QStringList{"text64=7551234567"} << QString("7551234567");
        }
    }
    void accountNumber()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, file);
        QFETCH(QString, shown);
        // An empty list stands for no stored line, so no layout is written. Writing has to come
        // before open() for the window to read the value.
        if (!file.isEmpty())
            writeLayout(*p, form, file);
        open(form);
        QCOMPARE(w->text("Text57"), shown);
        // The two windows print the number at different places.
        const QPointF place = form == QLatin1String("sfkd") ? QPointF(8550, 5187) : QPointF(9120, 2280);
        const PrintRecord *r = at(printOnce(), place.x(), place.y());
        // A missing print record counts as an empty text, so the rows without a number and those
        // with one share this comparison.
        QCOMPARE(r ? r->text : QString(), shown);

        // Two prints in a row, then a cancelled picker and a third print, show that neither
        // printing nor activation brings the stored number back over the typed one.
        enter(*w, "Text57", "999");
        QCOMPARE(at(printOnce(), place.x(), place.y())->text, QString("999"));
        QCOMPARE(at(printOnce(), place.x(), place.y())->text, QString("999"));
        roundTrip(cancelPicker(), "Command6");
        QCOMPARE(w->text("Text57"), QString("999"));
        QCOMPARE(at(printOnce(), place.x(), place.y())->text, QString("999"));
    }

    // An account number the settings file could not hold back is refused at save.
    void accountNumberLimit()
    {
        writeLayout(*p, "sfkd", {"text64=1"});
        // The bytes are kept so that the refused save can be shown to leave the whole file
        // untouched, not just this key.
        const QByteArray before = fileBytes(blockLayoutPath(*p, "sfkd"));
        open("sfkd");
        unlock();
        // One character over the limit of 255 is refused, with a message naming the limit and the
        // focus put back on the box. Exactly 255 is accepted below.
        enter(*w, "Text60", QString(256, QLatin1Char('8')));
        save();
        QVERIFY(p->scripted().last());
        QVERIFY(p->scripted().last()->message.text.contains("255"));
        QCOMPARE(fileBytes(blockLayoutPath(*p, "sfkd")), before);
        QCOMPARE(focusName(*w), QString("Text60"));
        enter(*w, "Text60", QString(255, QLatin1Char('8')));
        save();
        QCOMPARE(fileValue(blockLayoutPath(*p, "sfkd"), "text64"), std::optional<QString>(QString(255, QLatin1Char('8'))));
        // Nothing was typed into Text57 in this test, so the next activation brings the newly
        // saved number into it. Compare accountNumber(), where a typed value stays.
        roundTrip(cancelPicker(), "Command6");
        QCOMPARE(w->text("Text57"), QString(255, QLatin1Char('8')));
    }

    // Keys no field uses are written back as they were read (absent: empty).
    void carriedKeys_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("carried");
        QTest::newRow("bsky") << "bsky" << QStringList{"text47", "text53", "text54", "text61", "text62", "text63", "text64"};
        QTest::newRow("dbkd") << "dbkd" << QStringList{"text61", "text62", "text63", "text64"};
    }
    void carriedKeys()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, carried);
        QStringList lines;
        // Starting at 1 leaves the first key out of the file on purpose. For bsky the file gets
        // "text53=kept 1" and so on, while text47 is absent.
        for (qsizetype i = 1; i < carried.size(); ++i)
            lines << carried[i] + "=kept " + QString::number(i);
        writeLayout(*p, form, lines);
        open(form);
        save();
        const QString path = blockLayoutPath(*p, form);
        // The absent key must be written with an empty value: an optional holding an empty string
        // differs from an empty optional.
        QCOMPARE(fileValue(path, carried[0]), std::optional<QString>(QString()));
        for (qsizetype i = 1; i < carried.size(); ++i)
            QCOMPARE(fileValue(path, carried[i]), std::optional<QString>("kept " + QString::number(i)));
    }

    // kjkd's "text48" has no box: whatever it holds is not told, and a save (and a
    // second one after reopening) writes its line back byte for byte.
    void keyWithoutBoxSurvivesSaves_data()
    {
        // The lines are byte arrays because the test compares the raw line in the file, including
        // its blanks and tab.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("letters") << QByteArray("text48=abc");
        QTest::newRow("beyond double") << QByteArray("text48=1e400");
        QTest::newRow("blanks and a tab") << QByteArray("text48 =  12\t");
        QTest::newRow("Chinese") << QByteArray("text48=\xE5\xAD\x97\xE5\x8F\xB7");
        QTest::newRow("empty") << QByteArray("text48=");
        QTest::newRow("a number") << QByteArray("text48=285");
    }
    void keyWithoutBoxSurvivesSaves()
    {
        QFETCH(QByteArray, line);
        const QString path = blockLayoutPath(*p, "kjkd");
        // The file is written raw, without a text mode, so that its spacing and line ends are
        // exactly those given. It must be closed before open() so that the window reads the full
        // content.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[MyApp]\ntext33=57\n" + line + "\ntext66=12\n");
        f.close();
        open("kjkd");
        QVERIFY(p->scripted().shown.isEmpty());
        // The offset differs each round, so each save has something new to store: 2 mm gives
        // text33=114, then 3 mm gives 171, at 57 twips to the millimetre. Reopening in between
        // makes the second save start from the file the first one wrote.
        for (int round = 0; round < 2; ++round) {
            saveOffset("Text9", QString::number(round + 2));
            QVERIFY(p->scripted().shown.isEmpty());
            QCOMPARE(fileValue(path, "text33"), std::optional<QString>(QString::number((round + 2) * 57)));
            // Whole lines are compared, so a trimmed tab, a changed blank beside the equals sign
            // or a reformatted number would fail.
            QVERIFY2(fileBytes(path).split('\n').contains(line), fileBytes(path).constData());
            reopen();
            QVERIFY(p->scripted().shown.isEmpty());
        }
    }

    // Every key of the file in the window's order, after one save of a fresh file.
    void keyOrder_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("keys");
        // The order is not numeric: text42 comes after text47 here. The four windows sharing this
        // list differ only in that sfkd2 appends five keys; kjkd has an order of its own.
        const QStringList sf{"text33", "text34", "text35", "text36", "text37", "text38", "text39", "text40",
                             "text41", "text43", "text44", "text45", "text46", "text47", "text42", "text48",
                             "text49", "text53", "text54", "text56", "text61", "text62", "text63", "text64"};
        QTest::newRow("sfkd") << "sfkd" << sf;
        QTest::newRow("sfkd2") << "sfkd2" << sf + QStringList{"text68", "text69", "text70", "text1", "text31"};
        QTest::newRow("bsky") << "bsky" << sf;
        QTest::newRow("dbkd") << "dbkd" << sf;
        QTest::newRow("kjkd") << "kjkd"
                              << QStringList{"text33", "text34", "text35", "text36", "text37", "text38", "text39",
                                             "text40", "text41", "text42", "text69", "text43", "text44", "text45",
                                             "text46", "text47", "text48", "text49", "text53", "text54", "text56",
                                             "text63", "text64", "text65", "text66", "text67", "text68"};
    }
    void keyOrder()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, keys);
        open(form);
        save();
        // Only lines with an equals sign count, which passes over the section header. The key is
        // the part before the first one.
        QStringList written;
        for (const QString &line : fileLines(blockLayoutPath(*p, form)))
            if (line.contains('='))
                written << line.section('=', 0, 0);
        QCOMPARE(written, keys);
    }

    // Saving: millimetres into twips; the boxes of the first fourteen keys that are
    // empty show "0", the others stay empty and store 0.
    void saveConverts()
    {
        open("sfkd");
        unlock();
        // One millimetre is 57 twips, so 1.5 is stored as 85.5 and -2 as -114: fractions and
        // negative offsets are both kept. After the save the box still shows millimetres.
        type(*w, "Text9", "1.5");
        type(*w, "Text11", "-2");
        // An emptied box is stored as 0, and after the save both boxes emptied here read "0".
        enter(*w, "Text12", "");
        enter(*w, "Text51", "");
        save();
        const QString path = blockLayoutPath(*p, "sfkd");
        QCOMPARE(fileValue(path, "text33"), std::optional<QString>("85.5"));
        QCOMPARE(fileValue(path, "text34"), std::optional<QString>("-114"));
        QCOMPARE(fileValue(path, "text35"), std::optional<QString>("0"));
        QCOMPARE(fileValue(path, "text53"), std::optional<QString>("0"));
        QCOMPARE(w->text("Text9"), QString("1.5"));
        QCOMPARE(w->text("Text12"), QString("0"));
        QCOMPARE(w->text("Text51"), QString("0")); // every box shows what was stored
        // A successful save also locks the settings again, so unlock() is needed before the next
        // change.
        QVERIFY(locked(*w, "Text9"));
        QVERIFY(!combo("Combo1")->isEnabled());
        QVERIFY(locked(*w, "Text60"));
    }

    // Activation locks the settings tab, keeping what was typed; "修改(&M)" unlocks it.
    void locking_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("controls");
        // The first control in each list is also typed into, so it has to be a box that takes the
        // number 7.
        QTest::newRow("sfkd2") << "sfkd2" << QStringList{"Text9", "Text67", "Text69", "Text70", "Text60", "Text17"};
        QTest::newRow("kjkd") << "kjkd" << QStringList{"Text9", "Text24", "Text57", "Text62"};
        QTest::newRow("bsky") << "bsky" << QStringList{"Text9", "Text55", "Text17"};
    }
    void locking()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, controls);
        open(form);
        // Opening is itself an activation, so the controls are locked before anything is done.
        for (const QString &c : controls)
            QVERIFY2(locked(*w, c), qPrintable(c));
        QVERIFY(!combo("Combo1")->isEnabled());
        unlock();
        for (const QString &c : controls)
            QVERIFY2(editable(*w, c), qPrintable(c));
        QVERIFY(combo("Combo1")->isEnabled());
        // The 7 is typed but not saved. The activation after the cancelled picker locks the box
        // without reloading it, and the focus goes to the search box.
        type(*w, controls.first(), "7");
        roundTrip(cancelPicker(), "Command6");
        QVERIFY(locked(*w, controls.first()));
        QCOMPARE(w->text(controls.first()), QString("7"));
        QCOMPARE(focusName(*w), QString("Text21"));
    }

    // Enter only moves the focus.
    void enterChain_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("sfkd search") << "sfkd" << "Text21" << "Command8";
        QTest::newRow("sfkd contents") << "sfkd" << "Text26" << "Text27";
        QTest::newRow("sfkd quantity") << "sfkd" << "Text27" << "Command3";
        QTest::newRow("bsky contents") << "bsky" << "Text26" << "Command3";
        QTest::newRow("kjkd pieces") << "kjkd" << "Text27" << "Command3";
        QTest::newRow("dbkd quantity") << "dbkd" << "Text27" << "Command3";
    }
    void enterChain()
    {
        QFETCH(QString, form);
        QFETCH(QString, from);
        QFETCH(QString, to);
        open(form);
        w->box(from)->setFocus();
        QTest::keyClick(w->box(from), Qt::Key_Return);
        QCOMPARE(focusName(*w), to);
        // Return must not set off a print on its way: the recorder stays empty even where the
        // focus lands on a button.
        QCOMPARE(p->recorder().texts().size(), 0);
    }

    // Both searches show the same message for an empty box; blanks match all.
    void searches_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        // The two buttons read the same search box, so one test body serves both.
        QTest::newRow("sfkd name") << "sfkd" << "Command5";
        QTest::newRow("kjkd initials") << "kjkd" << "Command8";
    }
    void searches()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        open(form);
        click(*w, button);
        QCOMPARE(p->scripted().last()->message.text, QString("请输入公司名称"));
        QCOMPARE(p->scripted().last()->message.title, QString("信息提示"));
        QCOMPARE(focusName(*w), QString("Text21"));
        gridOf(*w)->clickRow(1);
        // Two blanks are not treated as an empty box: they give a hit instead of the message, and
        // the focus moves on to the contents.
        enter(*w, "Text21", "  ");
        click(*w, button);
        QCOMPARE(w->text("Text25"), QString("上海远方贸易"));
        QCOMPARE(focusName(*w), QString("Text26"));
        enter(*w, "Text21", "nothing");
        // The question is asked during the click, so its answer must be queued first. Answering No
        // gives up the search and puts the focus on Command7.
        p->scripted().answers.push_back(MsgResult::No);
        click(*w, button);
        QCOMPARE(p->scripted().last()->message.text, QString("没有查询到客户，是否重新查询？"));
        QCOMPARE(focusName(*w), QString("Command7"));
    }

    // Each opens from its main-window button's form name, with its caption and tabs.
    void captions_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstTab");
        // The leading blank in some tab titles is part of the expected text, since the comparison
        // is exact.
        QTest::newRow("sfkd") << "sfkd" << "顺丰速运" << " 顺丰速运打印";
        QTest::newRow("sfkd2") << "sfkd2" << "顺丰速运二" << " 顺丰速运打印";
        QTest::newRow("bsky") << "bsky" << "百世快运" << "百世快运打印";
        QTest::newRow("kjkd") << "kjkd" << "快捷快递" << "快捷快递打印";
        QTest::newRow("dbkd") << "dbkd" << "德邦快递" << " 德邦快递打印";
    }
    void captions()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, firstTab);
        open(form);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->findChild<QTabWidget *>("SSTab1")->tabText(0), firstTab);
        // The count of 17 makes index 16 the last entry, which is checked below. The box is
        // editable, so other values can be typed.
        QCOMPARE(combo("Combo1")->count(), 17);
        // The carrier's site: shown in Label12, opened by a click.
        QVERIFY(!w->text("Label12").isEmpty());
        // The recorded shell keeps the address instead of opening it. Exactly one is expected, and
        // it need only contain the label's text, as it may hold more than the label shows.
        QTest::mouseClick(w->findChild<QLabel *>("Label12"), Qt::LeftButton);
        QCOMPARE(p->recordedShell().addresses.size(), 1);
        QVERIFY(p->recordedShell().addresses.first().contains(w->text("Label12")));
        QCOMPARE(combo("Combo1")->itemText(16), QString("72"));
        QVERIFY(combo("Combo1")->isEditable());
    }
};

// QTEST_MAIN supplies main() and runs the private slots, taking the rows for a test from the slot
// of the same name ending in _data. The moc include after it is needed because the Q_OBJECT class
// is defined in a source file, not a header.
QTEST_MAIN(TestBlocksWindows)
#include "test_blocks_windows.moc"
