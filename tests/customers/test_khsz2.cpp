/*
 * Drives the window that manages customers: its grid, its record boxes, and the buttons for
 * modifying, deleting, saving, cancelling, searching and requerying. A test first calls open(),
 * which stores the customers before the window loads them, then clicks rows and buttons and
 * compares the window with the file. Much of it turns on two rows that can differ: the current
 * one, which a click on the grid changes, and the remembered one, to which saving and cancelling
 * return. Questions are answered by the scripted platform, whose answer has to be set before the
 * click that asks.
 */
#include "customers/khsz2.h"
#include "recordwindowfixture.h"

using namespace mq;
using namespace mq::test;

namespace {

// The customer a new file begins with. It is row 0 of the unfiltered grid, so the expected lists
// start with it and the added customers are rows 1 to 3.
const QString kSeed = QStringLiteral("示例客户（可删除）");

// A customer with every field filled, so that a save passes its checks.
Fields customer(const QString &name, const QString &initials)
{
    Fields f = {{"gsmc", name}, {"dhqh", "010"},  {"dh", "66668888"}, {"dzh", "北京路1号"}, {"sheng", "北京市"},
                {"shi", "海淀区"}, {"lxr", "李四"}, {"chzh", "暂无"},  {"sj", "13800138000"}, {"dzyj", "暂无"},
                {"bzh", "暂无"}, {"dhhqh", "中国"}, {"gsmczmjc", initials}};
    // All six post code fields get a digit, since an empty one could stop a save before the
    // behaviour under test is reached.
    for (int i = 1; i <= 6; ++i)
        f.insert(QStringLiteral("yb%1").arg(i), "1");
    return f;
}

} // namespace

class TestKhsz2 : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<khsz2> w;

    // Four customers: the seed row, then 北京科技, 上海科技, 广州贸易.
    void open(bool withCustomers = true)
    {
        // Without these rows the file holds the seed customer alone, which the test of deleting
        // the last customer needs.
        if (withCustomers) {
            appendRow(p->programFolder(), "khb", customer("北京科技", "BJKJ"));
            appendRow(p->programFolder(), "khb", customer("上海科技", "SHKJ"));
            appendRow(p->programFolder(), "khb", customer("广州贸易", "GZMY"));
        }
        // Built only after the rows are stored, so they are in its first list. A test that changes
        // the file later has to press Command6 to make the grid follow.
        w = std::make_unique<khsz2>(*p);
        w->show();
        QCoreApplication::processEvents(); // activation
    }
    QStringList companies() { return fieldColumn(p->programFolder(), "khb", "gsmc"); }
    void clickRow(int row) { gridOf(*w)->clickRow(row); }
    QString shown() { return w->text("Text1"); }
    // Text1 stands for all the record boxes here: it can be edited after Command1 and is locked
    // again after a save or a cancel.
    bool editing() { return editable(*w, "Text1"); }

private slots:
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        w.reset();
        p.reset();
    }

    void opensOnTheFirstCustomerViewing()
    {
        open();
        QCOMPARE(w->windowTitle(), QString("客户管理"));
        QCOMPARE(shown(), kSeed);
        QCOMPARE(w->text("Text16"), QString("021"));
        QCOMPARE(w->text("Text19"), QString("SLKH0KSC0"));
        QCOMPARE(gridColumn(*w), companies());
        QCOMPARE(gridOf(*w)->model()->headerData(6, Qt::Horizontal).toString(), QString("手机"));
        // Viewing and editing differ in the locks on the boxes and in the buttons enabled. While
        // viewing, Text1 to Text18 are locked and every button of kManageButtons can be pressed.
        for (int i = 1; i <= 18; ++i)
            QVERIFY(locked(*w, QStringLiteral("Text%1").arg(i)));
        QCOMPARE(enabledOf(*w, kManageButtons), kManageButtons);
        QCOMPARE(enabledOf(*w, {"Text21", "Command9", "Command6"}).size(), 3);
        QCOMPARE(w->focusWidget(), w->button("Command5"));
    }

    // While editing, only cancel (Command3) and save (Command4) stay enabled among the manage
    // buttons. The grid, the search and the requery stay usable, so the current row can change or
    // leave the list in the middle of an edit; several tests below rest on that.
    void editingLocksModifyDeleteAndExit()
    {
        open();
        click(*w, "Command1");
        QVERIFY(editing());
        QCOMPARE(enabledOf(*w, kManageButtons), (QStringList{"Command3", "Command4"}));
        QCOMPARE(enabledOf(*w, {"Text21", "Command9", "Command6", "DataGrid1"}).size(), 4);
        QCOMPARE(w->focusWidget(), w->box("Text8"));
    }

    // Row 1 is renamed from 北京科技 to the next customer's name. It is stored trimmed, and the
    // initials are derived anew, so BJKJ becomes SHKJ. A phone of blanks alone is stored as empty
    // text without complaint, and a name in use is accepted here, unlike in the window that adds
    // customers.
    void saveTrimsDerivesInitialsAndAcceptsANameInUse()
    {
        open();
        clickRow(1);
        click(*w, "Command1");
        w->setText("Text1", " 上海科技 ");
        w->setText("Text2", "   ");
        click(*w, "Command4");
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(!editing());
        QVERIFY(enabled(*w, "Command5"));
        View v(p->programFolder(), DbFile::Main, "khb");
        // Positions count from 0, so this is the row after the seed customer, the one clicked
        // above.
        v.moveTo(1);
        QCOMPARE(v.field("gsmc"), QString("上海科技")); // the same name as the next customer
        QCOMPARE(v.field("gsmczmjc"), QString("SHKJ"));
        QCOMPARE(v.field("dh"), QString());
        QCOMPARE(shown(), QString("上海科技"));
    }

    // The save goes to the row current at that moment, not to the one on which editing began:
    // Command1 is pressed on row 1, row 3 is clicked and saved, and the window then returns to row
    // 1. Row 1 itself stays unchanged in the file.
    void saveWritesTheClickedRowAndReturnsToTheRememberedOne()
    {
        open();
        clickRow(1);
        click(*w, "Command1"); // remembers 北京科技
        clickRow(3);
        QCOMPARE(shown(), QString("广州贸易")); // the click replaces what was typed
        w->setText("Text1", "广州贸易二");
        click(*w, "Command4");
        QCOMPARE(companies(), (QStringList{kSeed, "北京科技", "上海科技", "广州贸易二"}));
        QCOMPARE(shown(), QString("北京科技"));
        QCOMPARE(gridOf(*w)->currentIndex().row(), 1);
    }

    // Clicking a row while viewing does not make it the remembered one. So after clicks on rows 1
    // and 2 a cancel goes back to row 0, the first since loading, whereas Command1 pressed on row
    // 1 makes it row 1.
    void cancelReturnsToTheRememberedRow_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("editing: the row of 修改") << true << "北京科技";
        QTest::newRow("viewing: the first row since loading") << false << kSeed;
    }

    void cancelReturnsToTheRememberedRow()
    {
        QFETCH(bool, edit);
        QFETCH(QString, expected);
        open();
        clickRow(1);
        if (edit) {
            click(*w, "Command1");
            // Typed and then dropped: neither the click on another row nor the cancel may write
            // it, as the comparison with the file at the end shows.
            w->setText("Text1", "不要");
        }
        clickRow(2);
        click(*w, "Command3");
        QCOMPARE(shown(), expected);
        QVERIFY(!editing());
        QCOMPARE(companies(), (QStringList{kSeed, "北京科技", "上海科技", "广州贸易"}));
    }

    // The remembered row is found by its record, not by its position. Deleting 北京科技 moves 上海科技
    // from position 2 to 1, and going back to position 2 would show 广州贸易 instead.
    void rememberedRowIsFoundAgainAfterARequery()
    {
        open();
        clickRow(2);
        click(*w, "Command1"); // remembers 上海科技, the third row
        deleteWhere(p->programFolder(), "khb", "gsmc", "北京科技");
        click(*w, "Command6"); // 刷新: the first row is shown, the state stays
        QCOMPARE(shown(), kSeed);
        QVERIFY(editing());
        click(*w, "Command3");
        QCOMPARE(shown(), QString("上海科技")); // now the second row
        QCOMPARE(gridOf(*w)->currentIndex().row(), 1);
    }

    void rememberedRowGoneKeepsTheCurrentRow_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("cancel") << false;
        QTest::newRow("save") << true;
    }

    // When the remembered customer no longer exists, the window has nowhere to return to and stays
    // on the current row. Both ways of ending the edit are tried: saving must keep 王五 in that row,
    // and cancelling must bring back 李四.
    void rememberedRowGoneKeepsTheCurrentRow()
    {
        QFETCH(bool, save);
        open();
        clickRow(2);
        click(*w, "Command1"); // remembers 上海科技
        deleteWhere(p->programFolder(), "khb", "gsmc", "上海科技");
        click(*w, "Command6");
        QCOMPARE(gridColumn(*w), (QStringList{kSeed, "北京科技", "广州贸易"}));
        // After the requery the list is the seed, 北京科技 and 广州贸易, so row 2 is now 广州贸易.
        clickRow(2);
        w->setText("Text6", "王五");
        click(*w, save ? "Command4" : "Command3");
        QVERIFY(!editing());
        QCOMPARE(shown(), QString("广州贸易"));
        QCOMPARE(w->text("Text6"), save ? QString("王五") : QString("李四"));
        QCOMPARE(gridOf(*w)->currentIndex().row(), 2);
    }

    // Here the remembered customer still exists but is not in the list found, and that counts the
    // same: the window stays on the customer shown and does not widen the list.
    void rememberedRowLeftOutByASearchKeepsTheCurrentRow()
    {
        open();
        clickRow(1);
        click(*w, "Command1"); // remembers 北京科技
        w->setText("Text21", "shkj");
        click(*w, "Command9");
        QCOMPARE(gridColumn(*w), QStringList{"上海科技"});
        click(*w, "Command3");
        QCOMPARE(shown(), QString("上海科技"));
    }

    // After a delete the next customer is shown. The last row has none after it, so deleting row 3
    // goes to the first row. When the question is cancelled, nothing moves.
    void deleteRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("shownAfter");
        const QStringList all = {kSeed, "北京科技", "上海科技", "广州贸易"};
        QTest::newRow("middle row: the next one") << 1 << MsgResult::Ok
                                                  << QStringList{kSeed, "上海科技", "广州贸易"} << "上海科技";
        QTest::newRow("last row: the first one") << 3 << MsgResult::Ok << QStringList{kSeed, "北京科技", "上海科技"}
                                                 << kSeed;
        QTest::newRow("cancelled: the same one") << 2 << MsgResult::Cancel << all << "上海科技";
    }

    void deleteRow()
    {
        QFETCH(int, row);
        QFETCH(MsgResult, answer);
        QFETCH(QStringList, left);
        QFETCH(QString, shownAfter);
        open();
        clickRow(row);
        // The question is asked and answered inside the click on Command2, so its answer has to be
        // ready before.
        p->scripted().answers = {answer};
        click(*w, "Command2");
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, QString("是否确定删除当前客户?"));
        QCOMPARE(m.title, QString("客户管理,信息提示"));
        QCOMPARE(m.icon, MsgIcon::Question);
        QCOMPARE(m.buttons, MsgButtons::OkCancel);
        QCOMPARE(m.defaultButton, MsgResult::Cancel);
        QCOMPARE(companies(), left);
        QCOMPARE(gridColumn(*w), left);
        QCOMPARE(shown(), shownAfter);

        // The row shown after the delete is the remembered one now.
        clickRow(0);
        // Command3 while viewing goes to the remembered row, which reveals it. This holds for the
        // cancelled delete too: 上海科技 is remembered there although no row was removed.
        click(*w, "Command3");
        QCOMPARE(shown(), shownAfter);
    }

    void deleteKeepsOneCustomerInTheList_data()
    {
        QTest::addColumn<bool>("searchFirst");
        QTest::newRow("the only customer") << false;
        QTest::newRow("the only one found") << true;
    }

    // The limit applies to the rows listed, not to those in the file: after a search for "gzmy"
    // the file still has four customers, but the one found cannot be deleted.
    void deleteKeepsOneCustomerInTheList()
    {
        QFETCH(bool, searchFirst);
        open(searchFirst);
        if (searchFirst) {
            w->setText("Text21", "gzmy");
            click(*w, "Command9");
        }
        const QStringList before = companies();
        click(*w, "Command2");
        // A single message means that the refusal came without the question whether to delete.
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, QString("客户数据库不可为空"));
        QCOMPARE(m.title, QString("警告"));
        QCOMPARE(m.icon, MsgIcon::None);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(companies(), before);
    }

    // The typed text is trimmed, matched anywhere in the stored initials and regardless of letter
    // case. Blanks alone trim to nothing and so match every customer. An underscore taken as a
    // wildcard would list everyone as well, so finding A_B alone shows that it is matched
    // literally.
    void searchByInitials_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("at the end, lower case") << "kj" << QStringList{"北京科技", "上海科技"};
        QTest::newRow("at the start") << "BJ" << QStringList{"北京科技"};
        QTest::newRow("in the middle, trimmed") << " zm " << QStringList{"广州贸易"};
        QTest::newRow("blanks alone list everyone")
            << "   " << QStringList{kSeed, "北京科技", "上海科技", "广州贸易", "A_B"};
        QTest::newRow("underscore matches itself") << "_" << QStringList{"A_B"};
    }

    void searchByInitials()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        open();
        // Added after the window has loaded, hence the requery in the next line.
        appendRow(p->programFolder(), "khb", customer("A_B", "A_B"));
        click(*w, "Command6");
        w->setText("Text21", typed);
        click(*w, "Command9");
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(gridColumn(*w), found);
        QCOMPARE(shown(), found.first());
        QCOMPARE(w->focusWidget(), w->button("Command1"));
    }

    // A box that is really empty brings a prompt, whereas one with blanks lists everyone. The
    // focus is first put on Command5 so that its move to the search box can be seen.
    void emptySearchAsksForInitials()
    {
        open();
        w->button("Command5")->setFocus();
        click(*w, "Command9");
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, QString("请输入公司名称的字母简称，如穆桥软件输入mqrj"));
        QCOMPARE(m.title, QString("信息提示"));
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(w->focusWidget(), w->box("Text21"));
    }

    void searchFindingNothing_data()
    {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QString>("searchAfter");
        QTest::addColumn<QString>("focus");
        QTest::newRow("yes: search again") << MsgResult::Yes << "" << "Text21";
        QTest::newRow("no: exit") << MsgResult::No << "%" << "Command5";
    }

    // Whatever the answer, the whole list comes back with its first customer shown, not the
    // clicked row 2. The answer decides the rest: Yes empties the search box and puts the focus
    // there, No keeps the text and goes to Command5.
    void searchFindingNothing()
    {
        QFETCH(MsgResult, answer);
        QFETCH(QString, searchAfter);
        QFETCH(QString, focus);
        open();
        clickRow(2);
        w->setText("Text21", "%"); // a wildcard matches only itself
        p->scripted().answers = {answer};
        click(*w, "Command9");
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, QString("没有查询到客户，是否重新查询？"));
        QCOMPARE(m.title, QString("客户查询"));
        QCOMPARE(m.icon, MsgIcon::Question);
        QCOMPARE(m.buttons, MsgButtons::YesNo);
        QCOMPARE(w->text("Text21"), searchAfter);
        QCOMPARE(w->focusWidget()->objectName(), focus);
        QCOMPARE(gridColumn(*w), companies());
        QCOMPARE(shown(), kSeed);
    }

    // Enter follows the order of filling in, not the numbers of the boxes: post code first,
    // remaining boxes next, save button last. Each neighbouring pair becomes a row of its own, so
    // 19 names give 18 rows and a broken link is reported by the box it starts from.
    void enterChain_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const QStringList chain = {"Text8", "Text9",  "Text10", "Text11", "Text12", "Text13", "Text3",
                                   "Text4", "Text1",  "Text5",  "Text6",  "Text16", "Text2",  "Text7",
                                   "Text15", "Text14", "Text17", "Text18", "Command4"};
        for (int i = 0; i + 1 < chain.size(); ++i)
            QTest::newRow(qPrintable(chain[i])) << chain[i] << chain[i + 1];
        QTest::newRow("search box: nothing") << "Text21" << "Text21";
    }

    void enterChain()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        open();
        click(*w, "Command1");
        w->box(from)->setFocus();
        QTest::keyClick(w->box(from), Qt::Key_Return);
        QCOMPARE(w->focusWidget()->objectName(), to);
        QVERIFY(p->scripted().shown.isEmpty());
        // Still editing after the last pair as well, so the Enter that reaches the save button
        // does not press it.
        QVERIFY(editing());
    }

    void secondEnterOnSavePressesIt()
    {
        open();
        click(*w, "Command1");
        w->box("Text18")->setFocus();
        QTest::keyClick(w->box("Text18"), Qt::Key_Return);
        // Sent to whatever has the focus, which by now must be Command4: the first Enter only got
        // there, and this one saves.
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QVERIFY(!editing());
    }
};

QTEST_MAIN(TestKhsz2)
#include "test_khsz2.moc"
