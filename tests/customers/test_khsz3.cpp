/*
 * Drives the window that searches customers, either by a field picked in the chooser (Command1) or
 * by the initials of the company (Command3). Four customers are stored before the window opens,
 * and search() then sets the chooser and the search box and presses the button. The grid is
 * compared with the customers expected, and the record boxes apart from it, because the two may
 * disagree: after a search without result the list can be complete while the boxes still show an
 * earlier customer. Nothing is edited here, so the file stays as init() left it.
 */
#include "customers/khsz3.h"
#include "recordwindowfixture.h"
#include <QComboBox>

using namespace mq;
using namespace mq::test;

namespace {

// The seed row takes part in the searches: its area code 021 is why a search for 21 finds it
// together with 上海科技.
const QString kSeed = QStringLiteral("示例客户（可删除）"); // 021, 李四, 87654321, 13900000000

// Builds a record with gaps on purpose. Of the post code only the first and last digits are set,
// so a test can tell an empty box from a misplaced value. The initials are given by the caller,
// not derived from the name.
Fields customer(const QString &name, const QString &areaCode, const QString &contact, const QString &phone,
                const QString &mobile, const QString &initials)
{
    Fields f = {{"gsmc", name}, {"dhqh", areaCode}, {"lxr", contact}, {"dh", phone},
                {"dzh", name + "地址"}, {"gsmczmjc", initials}, {"yb1", "1"}, {"yb6", "6"}, {"bzh", "备注"}};
    if (!mobile.isEmpty())
        f.insert("sj", mobile); // otherwise the field has no value at all
    return f;
}

} // namespace

class TestKhsz3 : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<khsz3> w;

    QStringList everyone() { return fieldColumn(p->programFolder(), "khb", "gsmc"); }
    // Sets both inputs on each call, so nothing from an earlier search remains in them. The click
    // goes to the search by field unless a button is named.
    void search(const QString &entry, const QString &text, const char *button = "Command1")
    {
        w->setText("Combo1", entry);
        w->setText("Text19", text);
        click(*w, button);
    }

private slots:
    // The rows are stored before the window is built, so that its first list has them. With the
    // seed at row 0, 北京科技有限公司 is row 1, 上海科技 row 2 and Acme_广州 row 3. The last has "5%" as its
    // phone and no mobile number, for the searches with a percent sign and with blanks.
    void init()
    {
        p = std::make_unique<TestPlatform>();
        appendRow(p->programFolder(), "khb",
                  customer("北京科技有限公司", "010", "张三", "66668888", "13800138000", "BJKJYXGS"));
        appendRow(p->programFolder(), "khb", customer("上海科技", "021", "王小三", "12345678", "13900139000", "SHKJ"));
        appendRow(p->programFolder(), "khb", customer("Acme_广州", "020", "Li", "5%", "", "ACME_GZ"));
        w = std::make_unique<khsz3>(*p);
        w->show();
        QCoreApplication::processEvents(); // activation
    }
    void cleanup()
    {
        w.reset();
        p.reset();
    }

    void opensOnTheWholeList()
    {
        QCOMPARE(w->windowTitle(), QString("客户查询"));
        QCOMPARE(gridColumn(*w), everyone());
        QCOMPARE(w->text("Text1"), kSeed);
        QCOMPARE(w->text("Text16"), QString("021"));
        QCOMPARE(w->text("Combo1"), QString("公司名称"));
        auto *chooser = w->findChild<QComboBox *>("Combo1");
        // The chooser accepts free text, so a search can start with an entry that is not in its
        // list; a later test covers that.
        QVERIFY(chooser->isEditable());
        QStringList entries;
        for (int i = 0; i < chooser->count(); ++i)
            entries << chooser->itemText(i);
        QCOMPARE(entries, (QStringList{"公司名称", "联系人", "区号", "电话号码", "手机号码"}));
        QCOMPARE(w->focusWidget(), w->box("Text19"));
    }

    // The company matches anywhere in the name, the other fields only at their end: "10" finds
    // 010, and "139000" finds 13900139000 but not the seed's 13900000000. Search text and chooser
    // text are both trimmed, and letter case does not count. Percent is an ordinary character; as
    // a wildcard it would find all four phones instead of "5%" alone.
    void searchByField_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("company anywhere") << "公司名称" << "科技" << QStringList{"北京科技有限公司", "上海科技"};
        QTest::newRow("company, letter case aside") << "公司名称" << "acme" << QStringList{"Acme_广州"};
        QTest::newRow("company, underscore itself") << "公司名称" << "e_" << QStringList{"Acme_广州"};
        QTest::newRow("area code at the end") << "区号" << "10" << QStringList{"北京科技有限公司"};
        QTest::newRow("area code, trimmed") << "区号" << " 21 " << QStringList{kSeed, "上海科技"};
        QTest::newRow("contact at the end") << "联系人" << "三" << QStringList{"北京科技有限公司", "上海科技"};
        QTest::newRow("contact, chooser text trimmed") << " 联系人 " << "LI" << QStringList{"Acme_广州"};
        QTest::newRow("phone at the end") << "电话号码" << "8888" << QStringList{"北京科技有限公司"};
        QTest::newRow("phone, percent itself") << "电话号码" << "%" << QStringList{"Acme_广州"};
        QTest::newRow("mobile at the end") << "手机号码" << "139000" << QStringList{"上海科技"};
        // An empty list of expected names stands for everyone.
        QTest::newRow("blanks find everyone") << "区号" << "  " << QStringList{};
        // Acme_广州 has no mobile number stored, yet it has to be listed: a plain pattern comparison
        // in SQL would drop a row whose field is null.
        QTest::newRow("blanks find a field without a value") << "手机号码" << " " << QStringList{};
    }

    void searchByField()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        // The names are filled in here because Qt Test runs the data function before init(), when
        // there is no platform to read them from yet.
        if (found.isEmpty())
            found = everyone();
        search(entry, text);
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(gridColumn(*w), found);
        QCOMPARE(w->text("Text1"), found.first());
        QCOMPARE(w->focusWidget(), w->button("Command1")); // the focus stays on the button pressed
    }

    // The wording depends on the field: the company has its own question, and the others share
    // another text. For the contact that text comes with an OK button alone, so there is nothing
    // to choose. "01" occurs in 010 but does not end it, so it finds nothing.
    void searchByFieldFindingNothing_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("askAgain");
        QTest::addColumn<MsgResult>("answer");
        const QString again = "没有查询到客户，是否重新查询？", none = "没有查询到你所需要的客户，请重新查询";
        QTest::newRow("company, yes") << "公司名称" << "不存在" << again << true << MsgResult::Yes;
        QTest::newRow("company, no") << "公司名称" << "%" << again << true << MsgResult::No;
        QTest::newRow("area code 01 is no ending") << "区号" << "01" << none << true << MsgResult::Yes;
        QTest::newRow("phone, no") << "电话号码" << "0000" << none << true << MsgResult::No;
        QTest::newRow("mobile, yes") << "手机号码" << "1" << none << true << MsgResult::Yes;
        QTest::newRow("contact: OK alone") << "联系人" << "赵六" << none << false << MsgResult::Ok;
    }

    void searchByFieldFindingNothing()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QString, words);
        QFETCH(bool, askAgain);
        QFETCH(MsgResult, answer);
        // Moves off the first row, so that boxes which keep their customer can be told from boxes
        // reset to the first one.
        gridOf(*w)->clickRow(2);
        p->scripted().answers = {answer};
        search(entry, text);
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, words);
        QCOMPARE(m.title, QString("客户查询"));
        QCOMPARE(m.icon, askAgain ? MsgIcon::Question : MsgIcon::None);
        QCOMPARE(m.buttons, askAgain ? MsgButtons::YesNo : MsgButtons::Ok);
        QCOMPARE(gridColumn(*w), everyone());
        QCOMPARE(w->text("Text1"), QString("上海科技")); // the boxes keep what they showed
        // Only No leaves the search text alone and moves to Command5. Yes and the plain OK both
        // empty the box and put the focus back into it for another try.
        if (answer == MsgResult::No) {
            QCOMPARE(w->text("Text19"), text);
            QCOMPARE(w->focusWidget(), w->button("Command5"));
        } else {
            QCOMPARE(w->text("Text19"), QString());
            QCOMPARE(w->focusWidget(), w->box("Text19"));
        }
    }

    void emptySearchBoxPrompts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("company") << "公司名称" << "请输入公司名称";
        QTest::newRow("contact") << "联系人" << "请输入联系人";
        QTest::newRow("area code") << "区号" << "请输入区号";
        QTest::newRow("phone") << "电话号码" << "请输入电话号码";
        QTest::newRow("mobile") << "手机号码" << "请输入手机号码";
    }

    // The list is first narrowed to 上海科技 and the focus moved away. That makes both effects
    // visible: the prompt returns the focus to the search box, and the narrowed list is not
    // replaced by the whole one.
    void emptySearchBoxPrompts()
    {
        QFETCH(QString, entry);
        QFETCH(QString, prompt);
        search("公司名称", "上海");
        w->button("Command5")->setFocus();
        search(entry, "");
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, prompt);
        QCOMPARE(m.title, QString("信息提示"));
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(w->focusWidget(), w->box("Text19"));
        QCOMPARE(gridColumn(*w), QStringList{"上海科技"}); // the list stays
    }

    // With an entry it does not know, the search by field does nothing and shows no message. The
    // search by initials insists on the company entry and puts the focus on the chooser.
    void unknownChooserText()
    {
        search("地址", "科技");
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(gridColumn(*w), everyone());
        search("地址", "kj", "Command3");
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, QString("请选择公司名称"));
        QCOMPARE(m.title, QString("信息提示"));
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(w->focusWidget(), w->control("Combo1"));
    }

    // The entry is a known one here and "bjkj" would find a customer, so it is the chooser alone
    // that stops the search.
    void initialsSearchWantsTheCompanyEntry()
    {
        search("联系人", "bjkj", "Command3");
        QCOMPARE(lastMessage(*p).text, QString("请选择公司名称"));
        QCOMPARE(gridColumn(*w), everyone());
    }

    // Initials match anywhere and regardless of letter case: " KJ " is trimmed and found inside
    // both BJKJYXGS and SHKJ.
    void searchByInitials_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("bjkj") << "bjkj" << QStringList{"北京科技有限公司"};
        QTest::newRow("anywhere") << " KJ " << QStringList{"北京科技有限公司", "上海科技"};
        QTest::newRow("underscore itself") << "E_" << QStringList{"Acme_广州"};
    }

    void searchByInitials()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        // The blanks around the entry check that the chooser text is trimmed before it is compared
        // with 公司名称.
        search(" 公司名称 ", text, "Command3");
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(gridColumn(*w), found);
        QCOMPARE(w->text("Text1"), found.first());
    }

    void initialsSearchWithAnEmptyBox()
    {
        search("公司名称", "", "Command3");
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, QString("请输入公司名称的字母简称，如穆桥软件输入mqrj"));
        QCOMPARE(m.title, QString("信息提示"));
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(w->focusWidget(), w->box("Text19"));
    }

    // No differs from the search by field: here it shows the first customer in the boxes, while
    // there they keep theirs. Yes leaves 上海科技 in place and empties the search box.
    void initialsSearchFindingNothing_data()
    {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QString>("boxesShow");
        QTest::addColumn<QString>("searchAfter");
        QTest::newRow("yes: the boxes keep their customer") << MsgResult::Yes << "上海科技" << "";
        QTest::newRow("no: the first customer") << MsgResult::No << kSeed << "xyz";
    }

    void initialsSearchFindingNothing()
    {
        QFETCH(MsgResult, answer);
        QFETCH(QString, boxesShow);
        QFETCH(QString, searchAfter);
        // Shows 上海科技 first; from row 0 the two answers would leave the same customer in the boxes.
        gridOf(*w)->clickRow(2);
        p->scripted().answers = {answer};
        search("公司名称", "xyz", "Command3");
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, QString("没有查询到客户，是否重新查询？"));
        QCOMPARE(m.title, QString("客户查询"));
        QCOMPARE(m.icon, MsgIcon::Question);
        QCOMPARE(m.buttons, MsgButtons::YesNo);
        QCOMPARE(gridColumn(*w), everyone());
        QCOMPARE(w->text("Text1"), boxesShow);
        QCOMPARE(w->text("Text19"), searchAfter);
    }

    // The reset brings back the list and empties the search box, but does not touch the record
    // boxes: they still show 上海科技, although the list begins with the seed customer again.
    void resetListsEveryoneAndKeepsTheBoxes()
    {
        search("公司名称", "上海");
        w->button("Command5")->setFocus();
        click(*w, "Command2");
        QCOMPARE(gridColumn(*w), everyone());
        QCOMPARE(w->text("Text19"), QString());
        QCOMPARE(w->focusWidget(), w->box("Text19"));
        QCOMPARE(w->text("Text1"), QString("上海科技"));
    }

    void gridClickShowsTheWholeRecord()
    {
        gridOf(*w)->clickRow(1);
        QCOMPARE(w->text("Text1"), QString("北京科技有限公司"));
        QCOMPARE(w->text("Text3"), QString("北京科技有限公司地址"));
        QCOMPARE(w->text("Text6"), QString("张三"));
        QCOMPARE(w->text("Text16"), QString("010"));
        QCOMPARE(w->text("Text2"), QString("66668888"));
        QCOMPARE(w->text("Text15"), QString("13800138000"));
        QCOMPARE(w->text("Text8"), QString("1"));
        QCOMPARE(w->text("Text13"), QString("6"));
        // customer() stores no second post code digit, so this box must be empty and not show a
        // neighbour's 1 or 6.
        QCOMPARE(w->text("Text9"), QString());
        QCOMPARE(w->text("Text14"), QString("备注"));
    }

    // Enter goes to the button for initials, Command3, without pressing it: the list stays
    // complete although "科技" would have narrowed it.
    void enterInTheSearchBoxOnlyMovesTheFocus()
    {
        w->setText("Text19", "科技");
        QTest::keyClick(w->box("Text19"), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->button("Command3"));
        QCOMPARE(gridColumn(*w), everyone());
        QVERIFY(p->scripted().shown.isEmpty());
    }
};

QTEST_MAIN(TestKhsz3)
#include "test_khsz3.moc"
