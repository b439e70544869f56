/*
 * Drives the window that edits the sender rows of the bssz table: a test sets boxes, clicks
 * buttons, then compares the boxes, the messages shown and the stored rows. Each test starts with
 * a new platform and window, and with two stored rows. Command1 opens the boxes for editing,
 * Command4 checks and saves them, and Command3 drops the changes; Command2, Command7, Command8 and
 * Command9 delete, buffer, put back and append rows. A reply to a question has to be queued in the
 * scripted platform before the click that raises it.
 */
#include "app/bssz.h"
#include "records/view.h"
#include "support/windowtest.h"
#include "ui/datagrid.h"

using namespace mq;
using namespace mq::test;

namespace {

// A complete, valid sender in the window's boxes.
const QList<QPair<QString, QString>> kValid = {
    {"Text9", "1"},   {"Text10", "0"},  {"Text11", "0"},       {"Text12", "0"},   {"Text13", "2"},
    {"Text14", "2"},  {"Text2", "北京路1号"}, {"Text4", "北京市"},  {"Text5", "海淀区"}, {"Text1", "测试公司"},
    {"Text7", "李四"}, {"Text16", "010"}, {"Text3", "66668888"}, {"Text6", "66668889"}, {"Text8", "13800138000"},
    {"Text17", "a@b.cn"}, {"Text15", "备注"}, {"Text18", "中国"},
};

// Values come in the view's row order, so lists taken before and after a change can be compared
// position by position.
QStringList column(View &v, const QString &field)
{
    QStringList out;
    for (int r = 0; r < v.recordCount(); ++r)
        out << v.rowField(r, v.columns().indexOf(field));
    return out;
}

} // namespace

class TestBssz : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    // Built on the platform in p, so it has to go first; cleanup() resets the two in that order.
    std::unique_ptr<bssz> w;

    // Gives every box a value that passes its check, so a test can then spoil one box and know
    // which check will answer. It replaces whatever was in the boxes, so call it before setting
    // the value under test.
    void fillValid()
    {
        for (const auto &[box, value] : kValid)
            w->setText(box, value);
    }
    // Opens a new view at each call, so the result is what the database holds now and not what the
    // window or an earlier view has read.
    View table() { View v(p->programFolder(), DbFile::Main, "bssz"); v.queryAll(); return v; }

private slots:
    void init()
    {
        p = std::make_unique<TestPlatform>();
        w = std::make_unique<bssz>(*p);
        w->show();
    }
    void cleanup() { w.reset(); p.reset(); }

    void opensOnFirstSenderLocked()
    {
        View v = table();
        QCOMPARE(v.recordCount(), 2);
        QCOMPARE(w->text("Text1"), v.field("gsmc"));
        QVERIFY(!editable(*w, "Text1"));
        QVERIFY(enabled(*w, "Command1"));
        QVERIFY(enabled(*w, "Command5"));
    }

    // While editing, neither a second modify nor leaving the window is possible; save, cancel and
    // delete stay available.
    void editStateLocksModifyAndExit()
    {
        click(*w, "Command1");
        QVERIFY(editable(*w, "Text1"));
        QVERIFY(!enabled(*w, "Command1"));
        QVERIFY(!enabled(*w, "Command5"));
        QVERIFY(enabled(*w, "Command4"));
        QVERIFY(enabled(*w, "Command3"));
        QVERIFY(enabled(*w, "Command2"));
    }

    // One box is wrong in each row. The lengths are one over the limit, such as 51 characters for
    // 50 or 21 for 20. Required boxes are refused when empty, while optional ones raise a yes/no
    // question titled 警告, and Yes fills in 暂无.
    void checks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("boxAfter"); // what the box holds after the message
        const QString len = "本公司设置,信息提示", req = "客户添加", ask = "警告";
        QTest::newRow("sixth post digit empty") << "Text14" << "" << "请输入邮编" << req << "";
        QTest::newRow("sixth post digit two chars") << "Text14" << "12" << "邮编6不能大于1个字" << len << "12";
        QTest::newRow("first post digit two chars") << "Text9" << "12" << "邮编1不能大于1个字" << len << "12";
        QTest::newRow("address 51") << "Text2" << QString(51, QChar(0x8DEF)) << "地址不能大于50个字" << len << QString(51, QChar(0x8DEF));
        QTest::newRow("address empty") << "Text2" << "" << "请输入地址" << req << "";
        QTest::newRow("company empty") << "Text1" << "" << "请输入公司名称" << req << "";
        QTest::newRow("contact 51") << "Text7" << QString(51, 'a') << "联系人不能大于50个字" << len << QString(51, 'a');
        QTest::newRow("area code 11") << "Text16" << QString(11, '0') << "电话区号不能大于10个字" << len << QString(11, '0');
        QTest::newRow("phone empty") << "Text3" << "" << "请输入电话" << req << "";
        QTest::newRow("province empty") << "Text4" << "" << "请输入省/市" << req << "";
        QTest::newRow("city 26") << "Text5" << QString(26, 'x') << "市/县不能大于25个字" << len << QString(26, 'x');
        QTest::newRow("city empty") << "Text5" << "" << "请输入市/县" << req << "";
        QTest::newRow("fax 21") << "Text6" << QString(21, '1') << "传真不能大于20个字" << len << QString(21, '1');
        QTest::newRow("fax empty asks, yes") << "Text6" << "" << "传真暂不输入？" << ask << "暂无";
        QTest::newRow("mobile 21") << "Text8" << QString(21, '1') << "手机不能大于20个字" << len << QString(21, '1');
        QTest::newRow("mobile empty asks") << "Text8" << "" << "手机暂不输入？" << ask << "暂无";
        QTest::newRow("e-mail empty asks") << "Text17" << "" << "电子邮件暂不输入？" << ask << "暂无";
        QTest::newRow("remarks empty asks") << "Text15" << "" << "备注暂不输入？" << ask << "暂无";
        QTest::newRow("country 31") << "Text18" << QString(31, 'c') << "国家不能大于30个字" << len << QString(31, 'c');
        QTest::newRow("country empty asks") << "Text18" << "" << "国家暂不输入？" << ask << "暂无";
    }

    void checks()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, boxAfter);
        const QString before = table().field("gsmc");
        click(*w, "Command1");
        fillValid();
        // A name that differs from the stored one makes an unwanted write visible in gsmc below.
        // It is set before the box under test, so the "company empty" row can still overwrite it.
        w->setText("Text1", "改过的公司");
        w->setText(box, value);
        p->scripted().answers = {MsgResult::Yes};
        click(*w, "Command4");
        QVERIFY(p->scripted().last());
        QCOMPARE(p->scripted().last()->message.text, text);
        QCOMPARE(p->scripted().last()->message.title, title);
        QCOMPARE(w->text(box), boxAfter);
        // A refusal puts the focus on the box to correct. The question rows are left out here;
        // askNoKeepsBoxEmpty covers the focus after No.
        if (title != "警告")
            QCOMPARE(w->focusWidget(), w->box(box));
        // Even after Yes the save stops: the box now holds 暂无, but a further Command4 is needed to
        // store the row.
        QCOMPARE(table().field("gsmc"), before); // nothing written
        QVERIFY(editable(*w, box));               // still editing
    }

    // No leaves the box empty and puts the focus there, so the user can type the missing value.
    void askNoKeepsBoxEmpty()
    {
        click(*w, "Command1");
        fillValid();
        w->setText("Text6", "");
        p->scripted().answers = {MsgResult::No};
        click(*w, "Command4");
        QCOMPARE(w->text("Text6"), QString());
        QCOMPARE(w->focusWidget(), w->box("Text6"));
        QCOMPARE(p->scripted().last()->message.buttons, MsgButtons::YesNo);
    }

    // Exactly 20 characters of fax are stored without a message, where checks() has 21 refused.
    void limitsAreInclusive()
    {
        click(*w, "Command1");
        fillValid();
        w->setText("Text6", QString(20, '1'));
        w->setText("Text15", QString(300, QChar(0x5907))); // remarks have no limit
        click(*w, "Command4");
        QVERIFY(p->scripted().shown.isEmpty());
        View v = table();
        QCOMPARE(v.field("chzh"), QString(20, '1'));
        QCOMPARE(v.field("bzh").size(), 300);
    }

    // Only spaces are cut from the ends: "  新公司\t " loses two in front and one behind, and the tab
    // stays. The box shows the trimmed text after the save too.
    void saveTrimsBlanksOnly()
    {
        click(*w, "Command1");
        fillValid();
        w->setText("Text1", "  新公司\t ");
        w->setText("Text3", "   ");
        click(*w, "Command4");
        View v = table();
        QCOMPARE(v.field("gsmc"), QString("新公司\t"));
        QCOMPARE(v.field("dh"), QString()); // blanks are not empty for the check, stored as empty text
        QCOMPARE(w->text("Text1"), QString("新公司\t"));
        QVERIFY(!editable(*w, "Text1"));
        QVERIFY(enabled(*w, "Command5"));
    }

    void cancelRestoresStoredRow()
    {
        const QString stored = w->text("Text1");
        click(*w, "Command1");
        w->setText("Text1", "不要");
        click(*w, "Command3");
        QCOMPARE(w->text("Text1"), stored);
        QVERIFY(!editable(*w, "Text1"));
    }

    // With two rows left the deletion is refused outright, with no question asked, so no answer is
    // queued.
    void deleteKeepsTwoRows()
    {
        p->scripted().answers = {};
        click(*w, "Command2");
        QCOMPARE(p->scripted().last()->message.text, QString("数据库不可小于2条"));
        QCOMPARE(p->scripted().last()->message.title, QString("警告"));
        QCOMPARE(p->scripted().last()->message.icon, MsgIcon::None);
        QCOMPARE(table().recordCount(), 2);
    }

    // Row 2 is the third one, counted from 0. It is a copy of the first, so its name alone could
    // not show that the window moved on; the typed "x" has to be replaced by a reload.
    void deleteLastOfThreeShowsFirst()
    {
        click(*w, "Command9"); // a copy of the first row, appended
        auto *grid = w->findChild<DataGrid *>("DataGrid1");
        QCOMPARE(table().recordCount(), 3);
        grid->clickRow(2);
        w->setText("Text1", "x");
        p->scripted().answers = {MsgResult::Ok};
        click(*w, "Command2");
        const ShownMessage *m = p->scripted().last();
        QCOMPARE(m->message.text, QString("是否确定删除当前记录?"));
        QCOMPARE(m->message.title, QString("信息提示"));
        QCOMPARE(m->message.buttons, MsgButtons::OkCancel);
        QCOMPARE(m->message.defaultButton, MsgResult::Cancel);
        View v = table();
        QCOMPARE(v.recordCount(), 2);
        QCOMPARE(w->text("Text1"), v.field("gsmc")); // the first row is shown
    }

    // With names A and B, the append gives A, B, A, and deleting the first leaves B, A, with B
    // shown.
    void deleteFirstOfThreeMakesSecondFirst()
    {
        View t = table();
        const QStringList before = column(t, "gsmc");
        click(*w, "Command9"); // the appended copy becomes current
        QCOMPARE(w->findChild<DataGrid *>("DataGrid1")->currentIndex().row(), 2);
        // The append made row 2 current, so without this click the deletion would take the copy.
        w->findChild<DataGrid *>("DataGrid1")->clickRow(0);
        p->scripted().answers = {MsgResult::Ok};
        click(*w, "Command2"); // deletes the current (first) row
        View v = table();
        QCOMPARE(column(v, "gsmc"), (QStringList{before[1], before[0]}));
        QCOMPARE(w->text("Text1"), before[1]);
    }

    // The third row is needed to get as far as the question, since two rows are refused before it.
    // Cancel keeps the row but drops the typed text, and the boxes stay open.
    void deleteCancelledKeepsRow()
    {
        click(*w, "Command9");
        click(*w, "Command1");
        w->setText("Text1", "未保存");
        p->scripted().answers = {MsgResult::Cancel};
        click(*w, "Command2");
        QCOMPARE(table().recordCount(), 3);
        // The current row is the appended copy of the first, so the first row's name is the one to
        // expect.
        QCOMPARE(w->text("Text1"), table().field("gsmc"));
        QVERIFY(editable(*w, "Text1")); // still editing
    }

    // Command7 takes the row shown and Command8 writes it over the current row at once, with no
    // Command4. The comparison covers every column.
    void bufferMovesSecondSenderToFirst()
    {
        auto *grid = w->findChild<DataGrid *>("DataGrid1");
        click(*w, "Command8"); // nothing buffered yet: changes nothing
        View before = table();
        QCOMPARE(before.field("gsmc"), w->text("Text1"));
        grid->clickRow(1);
        click(*w, "Command7");
        grid->clickRow(0);
        click(*w, "Command8");
        View v = table();
        const QStringList cols = v.columns();
        for (int c = 0; c < cols.size(); ++c)
            QCOMPARE(v.rowField(0, c), v.rowField(1, c));
    }

    void addAppendsShownRowAsLast()
    {
        auto *grid = w->findChild<DataGrid *>("DataGrid1");
        grid->clickRow(0);
        click(*w, "Command9");
        View v = table();
        QCOMPARE(v.recordCount(), 3);
        QCOMPARE(v.rowField(2, 0), v.rowField(0, 0));
    }

    // Enter in Text18 moves to the save button without pressing it, and in Text14 it goes on to
    // Text2. Text15 keeps the focus on Enter, so the chain does not pass through it.
    void enterChainEndsOnSave()
    {
        click(*w, "Command1");
        w->box("Text18")->setFocus();
        QTest::keyClick(w->box("Text18"), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->button("Command4"));
        QVERIFY(p->scripted().shown.isEmpty()); // Enter pressed nothing
        w->box("Text15")->setFocus();
        QTest::keyClick(w->box("Text15"), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->box("Text15"));
        w->box("Text14")->setFocus();
        QTest::keyClick(w->box("Text14"), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->box("Text2"));
    }
};

QTEST_MAIN(TestBssz)
#include "test_bssz.moc"
