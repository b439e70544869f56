/*
 * Opens the picker dialogs and the web-entry dialog over waybill windows and checks what they
 * write back into them. A test first queues a lambda in the platform's modalScript, then clicks a
 * button or calls PickerHost::open. The lambda gets the opened dialog, reads or fills its boxes
 * and confirms or leaves it, after which the test compares the caller's boxes. The database files
 * lie in the program folder of a TestPlatform made anew for each test. PickerHost holds dialogs
 * that were hidden instead of unloaded, so that state outlives a window and has to be cleared
 * between tests.
 */
#include "records/database.h"
#include "records/view.h"
#include "customers/companypicker.h"
#include "customers/njxz.h"
#include "customers/pickertables.h"
#include "waybill/core/splitaddress.h"
#include "customers/tqwy.h"
#include "program/programwindows.h"
#include "support/windowtest.h"
#include "ui/controls.h"
#include "ui/datagrid.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include "waybill/core/carrierwindow.h"
#include "waybill/core/stkd.h"
#include "waybill/core/ytsd.h"
#include "waybill/core/ztsd.h"
#include "waybill/ems/ems.h"
#include "waybill/offset/ttkd.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSet>

using namespace mq;
using namespace mq::test;

namespace {

// Values go to fields by position, so a shorter list leaves the last fields unset and one longer
// than seven would run past the field list. A failing QVERIFY leaves just this helper: the test is
// marked failed but its caller goes on.
void addCustomer(const QString &folder, const QStringList &values)
{
    // gsmc, dhqh, dh, dzh, sheng, shi, lxr
    const QStringList fields = {"gsmc", "dhqh", "dh", "dzh", "sheng", "shi", "lxr"};
    View v(folder, DbFile::Main, "khb");
    v.queryAll();
    v.addNew();
    for (int i = 0; i < values.size(); ++i)
        v.setField(fields[i], values[i]);
    QVERIFY(v.update());
}

// The new name is listed after the one a fresh folder already holds, so the tests find it at grid
// row 1. njmc is the name of both the table and its field.
void addItemName(const QString &folder, const QString &name)
{
    View v(folder, DbFile::Main, "njmc");
    v.queryAll();
    v.addNew();
    v.setField("njmc", name);
    QVERIFY(v.update());
}

// Serves the different entry types alike, as it needs nothing but their tag member. Order and
// duplicates are kept, which the uniqueness check depends on; the tags hold Chinese text, hence
// UTF-8.
template <class T>
QStringList tagsOf(std::span<const T> entries)
{
    QStringList out;
    for (const T &e : entries)
        out << QString::fromUtf8(e.tag);
    return out;
}

} // namespace

// The windows under test are built on *p and are locals of their test, so they are gone before
// cleanup() resets p. A window kept in a member would outlive its platform.
class TestPickers : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;

    // Runs the events already queued, such as those left by show() or by a dialog that has closed,
    // so that the checks after it see the window in its final state.
    void settle() { QTest::qWait(0); }

private slots:
    // Runs once, ahead of the tests; the tests that create windows by name through the registry
    // rely on it.
    void initTestCase()
    {
        registerProgramWindows(WindowRegistry::program());
    }
    // Runs before each test and each data row. Two of the customers share the prefix 北京大学, so a
    // pick can match one name exactly and still list two; the third carries an apostrophe, a
    // percent sign and an underscore, which mean something in SQL text and patterns.
    void init()
    {
        p = std::make_unique<TestPlatform>();
        addCustomer(p->programFolder(), {"北京大学", "010", "62751234", "颐和园路5号", "北京市", "海淀区", "王老师"});
        addCustomer(p->programFolder(), {"北京大学出版社", "010", "62750000", "成府路205号", "北京市", "海淀区", "李编辑"});
        addCustomer(p->programFolder(), {"O'Neil & 100%_商行", "021", "5555", "外滩1号", "上海市", "黄浦区", "奥尼尔"});
    }
    // Goes from the users to what they use: kept dialogs first, then the open databases, then the
    // platform whose folder holds the files. A dialog left in PickerHost would also carry its old
    // rows and texts into the next test.
    void cleanup()
    {
        PickerHost::discardKept();
        Database::closeAll();
        p.reset();
    }

    // ---- the tables ----
    void tagsAreUniquePerPicker()
    {
        // A set drops duplicates, so its size equals the list's just when no tag repeats. A caller
        // is found by its tag, and a repeated one would leave two candidates.
        for (const QStringList &tags : {tagsOf(companyPickerEntries()), tagsOf(englishCompanyPickerEntries()),
                                        tagsOf(itemNamePickerEntries()), tagsOf(webEntryRows())})
            QCOMPARE(QSet<QString>(tags.begin(), tags.end()).size(), tags.size());
        // The fixed sizes make a row lost from or added to a table show up here.
        QCOMPARE(companyPickerEntries().size(), size_t(36));
        QCOMPARE(englishCompanyPickerEntries().size(), size_t(5));
        QCOMPARE(itemNamePickerEntries().size(), size_t(33));
        QCOMPARE(webEntryRows().size(), size_t(14));
    }

    // Gathers the target boxes of all four tables per window first, so that each window is created
    // once however many entries name it.
    void targetBoxesExistInEveryWindow()
    {
        // window -> box; "item" and "web" stand for the window's own roles
        QMultiHash<QString, QString> needed;
        for (const auto &e : companyPickerEntries())
            needed.insert(e.window, "Text7");
        for (const auto &e : englishCompanyPickerEntries())
            needed.insert(e.window, "Text7");
        for (const auto &e : itemNamePickerEntries())
            needed.insert(e.window, "item");
        for (const auto &r : webEntryRows()) {
            needed.insert(r.window, "web");
            // A null name means the window has no box for that value, so nothing is required of
            // it.
            for (const char *b : {r.contact, r.company, r.phone, r.mobile, r.quantity})
                if (b)
                    needed.insert(r.window, b);
        }
        int checked = 0;
        for (const QString &window : needed.uniqueKeys()) {
            // Every window a picker writes into is a window of the program.
            QVERIFY2(WindowRegistry::program().has(window), qPrintable(window + ": no such window"));
            // Created without a parent, so the unique_ptr is the sole owner and the window goes at
            // the end of each round.
            std::unique_ptr<QDialog> w(WindowRegistry::program().create(window, *p, nullptr));
            auto *f = qobject_cast<FormWindow *>(w.get());
            QVERIFY(f);
            QStringList boxes;
            for (const QString &b : needed.values(window)) {
                if (b != "item" && b != "web") {
                    boxes << b;
                    continue;
                }
                // The pickers write into the boxes the window's roles name: the item
                // name, and for web entry the address and its second line too.
                auto *carrier = qobject_cast<CarrierWindow *>(f);
                QVERIFY2(carrier, qPrintable(window + ": not a carrier window"));
                const CarrierRoles &r = carrier->roles();
                QVERIFY2(r.itemName, qPrintable(window + ": no item-name box"));
                boxes << r.itemName;
                if (b == "web") {
                    QVERIFY2(r.recipientAddress, qPrintable(window + ": no address box"));
                    boxes << r.recipientAddress;
                    if (r.recipientAddressLine2)
                        boxes << r.recipientAddressLine2;
                }
            }
            for (const QString &b : boxes)
                QVERIFY2(f->box(b), qPrintable(window + ": no box " + b));
            ++checked;
        }
        // Keeps the test from passing with nothing checked should the tables come out empty.
        QVERIFY(checked >= 3); // stkd, ytsd, ztsd at least
    }

    // ---- the company picker ----

    void companyPickRoundTrip_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("STO") << "stkd";
        QTest::newRow("YTO") << "ytsd";
        QTest::newRow("ZTO") << "ztsd";
    }
    // Follows one pick from the button to the filled recipient boxes. The name goes into Text7,
    // which filters the customers by prefix and fills the other boxes from the exact match: 010
    // and 62751234 become 010-62751234, 北京市 and 海淀区 become 北京市海淀区.
    void companyPickRoundTrip()
    {
        QFETCH(QString, form);
        std::unique_ptr<QDialog> d(WindowRegistry::program().create(form, *p, nullptr));
        auto *w = static_cast<WaybillForm *>(d.get());
        w->show();
        settle();
        QString tagSeen;
        int listed = 0;
        // Queued before the click because the picker runs inside it. The lambda stores what it
        // sees in locals and the comparisons follow outside, since a failed check in here would
        // return from the lambda alone.
        p->modalScript().actions.push_back([&](QDialog *picker) {
            tagSeen = picker->findChild<QLabel *>("Label2")->text();
            auto *grid = picker->findChild<DataGrid *>("DataGrid1");
            listed = grid->model()->rowCount();
            grid->clickRow(1); // 北京大学, a prefix of 北京大学出版社
            click(*static_cast<FormWindow *>(picker), "Command1");
            QVERIFY(!picker->isVisible());
        });
        click(*w, "Command4");
        settle();
        QCOMPARE(tagSeen, w->spec().callerTag);
        // The three customers from init() and the one a fresh folder already holds.
        QCOMPARE(listed, 4);
        QCOMPARE(w->text("Text7"), QString("北京大学"));
        QCOMPARE(w->text("Text25"), QString("北京大学")); // the exactly named customer
        QCOMPARE(w->text("Text10"), QString("010-62751234"));
        QCOMPARE(w->text("Text32"), QString("北京市海淀区"));
        QCOMPARE(w->customers().recordCount(), 2); // the list stays on the picked name after activation
    }

    // The second write leaves the text of Text7 as it was, yet must still refill the recipient: a
    // handler that reacts just to changed text would leave 改过 standing.
    void samePickTwiceFiltersAgain()
    {
        stkd w(*p);
        w.show();
        settle();
        w.writeBox("Text7", "北京大学");
        w.setText("Text25", "改过");
        w.writeBox("Text7", "北京大学");
        QCOMPARE(w.text("Text25"), QString("北京大学"));
    }

    // The first name must match literally as a prefix, apostrophe and pattern signs included. The
    // second differs where the stored name has a percent sign and it has a 0, so no customer is
    // found and the question appears.
    void pickedNameWithQuotesAndWildcards()
    {
        stkd w(*p);
        w.show();
        settle();
        w.writeBox("Text7", "O'Neil & 100%_");
        QCOMPARE(w.customers().recordCount(), 1);
        QCOMPARE(w.text("Text23"), QString("奥尼尔"));
        w.writeBox("Text7", "O'Neil & 1000");
        QVERIFY(p->scripted().last());
        QCOMPARE(p->scripted().last()->message.text, QString("没有查询到客户，是否重新查询？"));
    }

    // The search for 大学 finds the two names that contain it. Closing the picker without a choice
    // must leave that list, the recipient and the empty Text7 untouched, so opening it may not
    // reset the filter.
    void cancelledPickKeepsTheList()
    {
        stkd w(*p);
        w.show();
        settle();
        w.setText("Text26", "大学");
        click(w, "Command5");
        QCOMPARE(w.customers().recordCount(), 2);
        const QString recipient = w.text("Text25");
        p->modalScript().actions.push_back([](QDialog *) {}); // closed without a choice
        click(w, "Command4");
        settle();
        QCOMPARE(w.customers().recordCount(), 2);
        QCOMPARE(w.text("Text25"), recipient);
        QCOMPARE(w.text("Text7"), QString());
    }

    void unknownTagWritesNothingAndStaysOpen_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("trailing blank") << "申通快递 ";
        QTest::newRow("letter case") << "EMS";
    }
    // Tags are compared exactly, without trimming or folding case. The label is set by hand
    // because a caller would pass a tag from the table; with no entry found, confirming must
    // neither write nor close.
    void unknownTagWritesNothingAndStaysOpen()
    {
        QFETCH(QString, tag);
        stkd w(*p);
        w.show();
        settle();
        xzgsmc picker(*p, &w);
        picker.findChild<QLabel *>("Label2")->setText(tag);
        picker.show();
        click(picker, "Command1");
        QVERIFY(picker.isVisible());
        QCOMPARE(w.text("Text7"), QString());
    }

    // The expected row count and first company are read from the second database itself, so the
    // test does not depend on what that file holds.
    void englishPickerListsTheSecondDatabase()
    {
        xzgsmcyw picker(*p);
        QCOMPARE(picker.windowTitle(), QString("select company name"));
        View second(p->programFolder(), DbFile::Second, "khb");
        second.queryAll();
        QCOMPARE(picker.findChild<DataGrid *>("DataGrid1")->model()->rowCount(), second.recordCount());
        QCOMPARE(picker.text("Text1"), second.field("gsmc"));
        QCOMPARE(picker.button("Command1")->text(), QString("确认选择"));
    }

    // A second file the program cannot read: the English picker, opened from each
    // of its callers, says so once, naming the file, and lists nothing; the file
    // keeps every byte.
    void englishPickerTellsAnUnreadableSecondFile_data()
    {
        // The rows come from the picker's own table, so a caller added there is tested without a
        // change here.
        QTest::addColumn<QString>("form");
        for (const CompanyPickerEntry &e : englishCompanyPickerEntries())
            QTest::newRow(e.window) << QString::fromLatin1(e.window);
    }
    void englishPickerTellsAnUnreadableSecondFile()
    {
        QFETCH(QString, form);
        const QString path = Database::path(p->programFolder(), DbFile::Second);
        // Closed before the file is overwritten, so that the next access opens the new content
        // instead of going on with an earlier connection.
        Database::closeAll();
        {
            // The inner block ends the QFile, which writes out its buffer; the read that follows
            // then sees all 6200 bytes.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("an old file of another program ").repeated(200));
        }
        const QByteArray before = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(WindowRegistry::program().has(form));
        std::unique_ptr<QDialog> d(WindowRegistry::program().create(form, *p, nullptr));
        auto *w = static_cast<FormWindow *>(d.get());
        w->show();
        settle();
        QVERIFY(p->scripted().shown.isEmpty()); // the carrier reads the main file only
        // Starts at -1 so that the 0 expected later proves both that the picker opened and that
        // its list was empty.
        int listed = -1;
        p->modalScript().actions.push_back(
            [&](QDialog *picker) { listed = picker->findChild<DataGrid *>("DataGrid1")->model()->rowCount(); });
        click(*w, "Command2");
        settle();
        QCOMPARE(p->modalScript().opened, QStringList{"xzgsmcyw"});
        QCOMPARE(listed, 0);
        QCOMPARE(p->scripted().shown.size(), 1);
        const QString text = p->scripted().last()->message.text;
        QVERIFY2(text.startsWith("无法读取数据库文件 " + QDir::toNativeSeparators(path)), qPrintable(text));
        QCOMPARE(w->text("Text7"), QString());
        // The window and the connections go first, so that anything they might write on closing is
        // part of the comparison.
        d.reset();
        Database::closeAll();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // ---- the item-name picker ----

    void itemNameIntoStoAndUnloaded()
    {
        addItemName(p->programFolder(), "配件");
        stkd w(*p);
        w.show();
        settle();
        p->modalScript().actions.push_back([](QDialog *picker) {
            auto *f = static_cast<FormWindow *>(picker);
            QCOMPARE(f->text("Label1"), QString("申通快递"));
            QCOMPARE(f->text("Text1"), QString("文件")); // the first item name
            f->findChild<DataGrid *>("DataGrid1")->clickRow(1);
            click(*f, "Command1");
        });
        click(w, "Command8");
        settle();
        QCOMPARE(w.text("Text15"), QString("配件"));
        QVERIFY(!PickerHost::kept("njxz"));
    }

    // The text box decides, not the selected row. An emptied box counts as a choice too, so the
    // old 旧 is replaced by nothing instead of being kept.
    void itemNameTypedIsWrittenAsTyped()
    {
        ytsd w(*p);
        w.show();
        settle();
        p->modalScript().actions.push_back([](QDialog *picker) {
            auto *f = static_cast<FormWindow *>(picker);
            f->setText("Text1", "");
            click(*f, "Command1");
        });
        w.setText("Text15", "旧");
        click(w, "Command8");
        QCOMPARE(w.text("Text15"), QString());
    }

    // After a choice made from ems the same picker instance serves the next caller. It still shows
    // 配件 and lists 2 names although the table by then holds 3, because its rows were read before
    // 新名称 was added. Closing it without a choice unloads it.
    void hideOnlyKeepsThePickerWithItsRow()
    {
        addItemName(p->programFolder(), "配件");
        mq::ems ems(*p);
        ems.show();
        p->modalScript().actions.push_back([](QDialog *picker) {
            auto *f = static_cast<FormWindow *>(picker);
            f->findChild<DataGrid *>("DataGrid1")->clickRow(1);
            click(*f, "Command1");
        });
        PickerHost::open(ems, "njxz", "Label1", "ems");
        QCOMPARE(ems.text("Text26"), QString("配件"));
        QVERIFY(PickerHost::kept("njxz"));
        addItemName(p->programFolder(), "新名称"); // not listed until the picker is unloaded
        QString shown;
        int listed = 0;
        p->modalScript().actions.push_back([&](QDialog *picker) {
            shown = static_cast<FormWindow *>(picker)->text("Text1");
            listed = picker->findChild<DataGrid *>("DataGrid1")->model()->rowCount();
        });
        stkd sto(*p);
        sto.show();
        settle();
        click(sto, "Command8"); // closed without a choice: unloaded
        QCOMPARE(shown, QString("配件"));
        QCOMPARE(listed, 2);
        QVERIFY(!PickerHost::kept("njxz"));
    }

    // ---- the web-entry dialog ----

    void splitAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("shown");
        const QString n19 = QString(19, QChar(0x8DEF));
        QTest::newRow("19") << n19 << n19 << "" << false;
        QTest::newRow("20") << n19 + "X" << n19 << "X" << true;
        QTest::newRow("empty") << "" << "" << "" << false;
        QTest::newRow("40") << QString(40, 'a') << QString(19, 'a') << QString(21, 'a') << true;
    }
    void splitAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, shown);
        const SplitAddress s = mq::splitAddress(address);
        QCOMPARE(s.firstLine, first);
        QCOMPARE(s.secondLine, second);
        QCOMPARE(s.secondLineShown, shown);
    }

    // Blanks around the name are carried over as typed, an empty mobile number empties its box,
    // and the destination of the previous recipient in Text32 is cleared, since it would not
    // belong to the new address.
    void webEntryIntoSto()
    {
        stkd w(*p);
        w.show();
        settle();
        w.setText("Text32", "旧目的地");
        const QString longAddress(40, QChar(0x8DEF));
        p->modalScript().actions.push_back([&](QDialog *d) {
            auto *f = static_cast<FormWindow *>(d);
            QCOMPARE(f->text("Label5"), QString("申通快递"));
            f->setText("Text2", " 张三 ");
            f->setText("Text4", "某公司");
            f->setText("Text9", longAddress);
            f->setText("Text3", "010-1234");
            f->setText("Text6", "");
            f->setText("Text7", "书");
            f->setText("Text8", "3");
            click(*f, "Command1");
        });
        click(w, "Command2");
        settle();
        QCOMPARE(w.text("Text23"), QString(" 张三 "));
        QCOMPARE(w.text("Text25"), QString("某公司"));
        QCOMPARE(w.text("Text2"), longAddress); // one address line in this window
        QCOMPARE(w.text("Text10"), QString("010-1234"));
        QCOMPARE(w.text("Text24"), QString());
        QCOMPARE(w.text("Text15"), QString("书"));
        QCOMPARE(w.text("Text32"), QString());
        // The dialog only hid: its boxes come back at the next opening.
        QWidget *kept = PickerHost::kept("tqwy");
        QVERIFY(kept);
        QString again;
        // Reads the box without confirming, so 某公司 can come only from the instance kept since the
        // first opening.
        p->modalScript().actions.push_back([&](QDialog *d) { again = static_cast<FormWindow *>(d)->text("Text4"); });
        click(w, "Command2");
        QCOMPARE(again, QString("某公司"));
    }

    void webEntrySecondLineFollowsTheAddress()
    {
        mq::ttkd ttkd(*p);
        ttkd.show();
        const QString n19 = QString(19, QChar(0x8DEF));
        // Both rounds use one window, and their order matters: 21 characters fill and show the
        // second line, then exactly 19 must empty and hide it again, or XY would remain under the
        // new address.
        for (const auto &[address, first, second, shown] :
             {std::tuple{n19 + "XY", n19, QString("XY"), true}, std::tuple{n19, n19, QString(), false}}) {
            // The init capture gives the queued action its own copy of the address.
            p->modalScript().actions.push_back([address = address](QDialog *d) {
                auto *f = static_cast<FormWindow *>(d);
                f->setText("Text9", address);
                f->setText("Text8", "2");
                click(*f, "Command1");
            });
            PickerHost::open(ttkd, "tqwy", "Label5", "天天快递");
            QCOMPARE(ttkd.text("Text2"), first);
            QCOMPARE(ttkd.text("Text48"), second);
            QCOMPARE(ttkd.box("Text48")->isVisibleTo(&ttkd), shown);
            QCOMPARE(ttkd.text("Text86"), QString("2"));
        }
    }

    // This window has one box for both numbers, and the slash is written even when both are empty.
    // The 1 put into Text15 beforehand must be gone afterwards.
    void webEntryEmsJoinsPhoneAndMobile()
    {
        mq::ems ems(*p);
        ems.setText("Text15", "1");
        ems.show();
        p->modalScript().actions.push_back([](QDialog *d) {
            auto *f = static_cast<FormWindow *>(d);
            f->setText("Text3", "");
            f->setText("Text6", "");
            click(*f, "Command1");
        });
        PickerHost::open(ems, "tqwy", "Label5", "ems");
        QCOMPARE(ems.text("Text29"), QString("/"));
        QCOMPARE(ems.text("Text15"), QString());
    }

    // Calls the confirming method directly to see its result: with STO, which is no tag, it
    // returns false and the dialog stays open for another try.
    void webEntryUnknownTagStaysOpen()
    {
        tqwy d(*p);
        d.findChild<QLabel *>("Label5")->setText("STO");
        d.show();
        QVERIFY(!d.confirmWebEntry());
        QVERIFY(d.isVisible());
        QVERIFY(!d.browser()); // no browser until a site is entered
    }
};

// The tests create widgets, so they need the full application object this macro sets up; the
// guiless variant would not do.
QTEST_MAIN(TestPickers)
#include "test_pickers.moc"
