/*
 * Builds a small window from a control table and checks what FormWindow makes of it: geometry,
 * fonts, parents, focus moves on Enter, handler calls, queued activation, printer titles and grid
 * selection. A fresh window is made for each test function, and tests that need it on screen call
 * showWindow(), which also empties the event log. The window's handlers write to clicks and
 * events, so a test acts on a control and then compares these with exact values.
 */
#include "records/view.h"
#include "printing/fontalias.h"
#include "support/windows/windowfixture.h"
#include "ui/controls.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace mq;
using namespace mq::test;

namespace {

using namespace ctl;

// Positions and sizes are in twips, 15 to a pixel, and those of a control inside in() count from
// its container's corner. "SSTab1.1" names the page with index 1, the second one, since pages
// count from 0. The geometry rows and the option button tests depend on these numbers and on the
// two options marked Checked, so a change here has to be carried over to them.
const ControlSpec kControls[] = {
    label("Label1", QStringLiteral("公司名称"), 240, 270, 975),
    box("Text1", 1320, 240, 1815),
    box("Text2", 1320, 660, 1815),
    hiddenBox("Text3"),
    box("Text4", 1320, 1080, 1815),
    box("Text6", 3360, 240, 1215),
    {Kind::Label, "Label2", QStringLiteral("网址"), 3360, 660, 1215, 255, nullptr, "黑体", 10.5, Bold | Underlined},
    button("Command1", QStringLiteral("保存(&S)"), 240, 1560, 1095, 435),
    button("Command2", QStringLiteral("退出(&X)"), 1440, 1560, 1095, 435),
    {Kind::Frame, "Frame1", QStringLiteral("签名"), 240, 2160, 2400, 1200},
    in("Frame1", {Kind::Option, "Option1", QStringLiteral("打印本司信息"), 120, 300, 2000, 255, nullptr, nullptr, 0, Checked}),
    in("Frame1", {Kind::Option, "Option2", QStringLiteral("不打印本司信息"), 120, 600, 2000, 255}),
    in("Frame1", {Kind::CheckBox, "Check1", QStringLiteral("短信"), 120, 900, 2000, 255}),
    {Kind::Option, "Option3", QStringLiteral("另一组"), 2880, 2160, 1500, 255, nullptr, nullptr, 0, Checked},
    {Kind::Tabs, "SSTab1", QStringLiteral("页一|页二"), 4800, 240, 2400, 1800},
    in("SSTab1.1", box("Text5", 120, 120, 1215)),
    grid("DataGrid1", 240, 3480, 6000, 1800),
};

// The window under test. Its constructor builds the controls first, then links chains and handlers
// to them by name. The handlers only count or log, so a test can tell which one ran, how often and
// in what order.
class TestWindow : public FormWindow {
public:
    explicit TestWindow(Platform &p, QWidget *parent = nullptr)
        : FormWindow(p, "testform", QStringLiteral("测试窗口"), 7500, 5700, parent)
    {
        build(kControls);
        setEnterChain({"Text1", "Text2", "Command1"});
        // This chain ends where the first one starts, so Enter in Text6 leads to Text1 and from
        // there on to Text2.
        setEnterChain({"Text6", "Text1"});
        onClick("Command1", [this] { ++clicks; });
        onClick("Option2", [this] { events << "Option2"; });
        onClick("Check1", [this] { events << "Check1"; });
        onClick("Label2", [this] { events << "Label2"; });
    }
    void activate() override { events << "activate"; }

    int clicks = 0;
    QStringList events;
};

} // namespace

// The window is made in init() but not shown: some tests watch what its first
// show sets off.
class TestFormWindow : public WindowTest {
    Q_OBJECT

public:
    TestFormWindow() : WindowTest(noRecords) {}

private:
    // The same object as w, kept under its own type to reach clicks and events. It does not own
    // the window: w does, and after cleanup() this pointer must not be used until init() sets it
    // again.
    TestWindow *tw = nullptr;

    void showWindow()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Lets the queued activation run now, so that its "activate" entry is among those cleared
        // next and cannot turn up later in a test's log.
        settle();
        tw->events.clear();
    }

private slots:
    // Takes the place of the base class's slot, so it has to call that one itself, and first: it
    // makes the platform that the window is built on.
    void init()
    {
        WindowTest::init();
        auto made = std::make_unique<TestWindow>(*p);
        // Taken before the move, which leaves `made` empty.
        tw = made.get();
        w = std::move(made);
    }

    void windowHasCaptionNameAndClientSize()
    {
        QCOMPARE(w->objectName(), QString("testform"));
        QCOMPARE(w->windowTitle(), QString("测试窗口"));
        QCOMPARE(w->size(), QSize(500, 380)); // 7500 x 5700 twips at 15 per pixel
    }

    void geometry_data()
    {
        // Expected pixels are the table's twips divided by 15, fractions dropped: Text1 at 1320,
        // 240 and 1815 wide gives 88, 16 and 121. Option2 is 2000 wide, which gives 133, and its
        // 120, 600 gives 8, 40 counted from the frame, not from the window.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("box") << "Text1" << QRect(88, 16, 121, 21);
        QTest::newRow("label") << "Label1" << QRect(16, 18, 65, 17);
        QTest::newRow("button") << "Command1" << QRect(16, 104, 73, 29);
        QTest::newRow("frame") << "Frame1" << QRect(16, 144, 160, 80);
        QTest::newRow("option in frame is placed in the frame") << "Option2" << QRect(8, 40, 133, 17);
        QTest::newRow("box on a tab page is placed in the page") << "Text5" << QRect(8, 8, 81, 21);
        QTest::newRow("grid") << "DataGrid1" << QRect(16, 232, 400, 120);
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QWidget *c = w->control(name);
        QVERIFY(c);
        QCOMPARE(c->geometry(), pixels);
        QCOMPARE(c->objectName(), name);
    }

    void controlsHaveTheirKindsCaptionsAndParents()
    {
        QVERIFY(qobject_cast<QLabel *>(w->control("Label1")));
        QCOMPARE(w->text("Label1"), QString("公司名称"));
        QCOMPARE(w->control("Label1")->accessibleName(), QString("公司名称"));
        QCOMPARE(w->button("Command1")->text(), QString("保存(&S)"));
        QCOMPARE(w->button("Command1")->accessibleName(), QString("保存(&S)"));
        // Qt makes push buttons in a dialog auto-default unless told otherwise, and Enter in a box
        // could then press one instead of moving along the chain.
        QVERIFY(!w->button("Command1")->autoDefault());
        QVERIFY(!w->button("Command1")->isDefault());
        QVERIFY(qobject_cast<QRadioButton *>(w->toggle("Option1")));
        QVERIFY(qobject_cast<QCheckBox *>(w->toggle("Check1")));
        // toggle() answers for check boxes and option buttons; a push button's name gives null.
        QVERIFY(!w->toggle("Command1"));
        QVERIFY(qobject_cast<DataGrid *>(w->control("DataGrid1")));
        QCOMPARE(w->control("Option1")->parentWidget(), w->control("Frame1"));
        QCOMPARE(qobject_cast<QGroupBox *>(w->control("Frame1"))->title(), QString("签名"));

        auto *tabs = qobject_cast<QTabWidget *>(w->control("SSTab1"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("页一"));
        QCOMPARE(tabs->tabText(1), QString("页二"));
        QCOMPARE(tabs->widget(1)->objectName(), QString("SSTab1.1"));
        QCOMPARE(w->control("Text5")->parentWidget(), tabs->widget(1));
    }

    void fontsComeFromTheTableOrTheWindow()
    {
        const QFont own = w->control("Label2")->font();
        // The expected family goes through resolveFontFamily() too, so the test does not depend on
        // which face the name leads to on this machine.
        QCOMPARE(own.family(), resolveFontFamily("黑体"));
        QCOMPARE(own.pointSizeF(), 10.5);
        QVERIFY(own.bold());
        QVERIFY(own.underline());
        const QFont windowFont = w->box("Text1")->font();
        QCOMPARE(windowFont.family(), resolveFontFamily("宋体"));
        QCOMPARE(windowFont.pointSizeF(), 9.0);
        QVERIFY(!windowFont.bold());
    }

    void hiddenBoxHoldsValues()
    {
        showWindow();
        QLineEdit *hidden = w->box("Text3");
        QVERIFY(hidden);
        QVERIFY(!hidden->isVisible());
        w->setText("Text3", "保存的值");
        QCOMPARE(w->text("Text3"), QString("保存的值"));
        // An unknown name gives null, which callers have to check for.
        QVERIFY(!w->box("Nothing"));
    }

    // A filled box shows the beginning of its text, however long, while the user is
    // not typing in it; in the box being typed in the cursor stays at the end.
    void aFilledBoxShowsItsTextFromTheStart()
    {
        showWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        const QString longText = QStringLiteral("示例公司（请在【本司设置】中填写本公司的名称、地址和电话）");
        // The focus is put in Text2 so that Text1 is filled while nobody types in it. The two
        // boxes then show both cases: the cursor at 0 in Text1 and after the last character in
        // Text2.
        w->box("Text2")->setFocus();
        QTRY_VERIFY(w->box("Text2")->hasFocus());
        w->setText("Text1", longText);
        QCOMPARE(w->box("Text1")->cursorPosition(), 0);
        // Checks where the cursor is drawn as well as its index: in the left half of the box, so
        // the start of the text is in view.
        const QRect cursor = w->box("Text1")->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY(cursor.left() < w->box("Text1")->width() / 2);
        w->setText("Text2", longText);
        QCOMPARE(w->box("Text2")->cursorPosition(), longText.size());
        QCOMPARE(w->text("Text1"), longText);
    }

    void enterMovesAlongTheChain_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("disabled");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("box to box") << "Text1" << "" << "Text2";
        QTest::newRow("last box to the button") << "Text2" << "" << "Command1";
        QTest::newRow("second chain") << "Text6" << "" << "Text1";
        QTest::newRow("disabled box is passed over") << "Text1" << "Text2" << "Command1";
        QTest::newRow("box outside every chain keeps the focus") << "Text4" << "" << "Text4";
    }
    void enterMovesAlongTheChain()
    {
        QFETCH(QString, from);
        QFETCH(QString, disabled);
        QFETCH(QString, focusAfter);
        showWindow();
        // With Text2 disabled, Enter in Text1 has to skip it and land on Command1, the next name
        // in the chain.
        if (!disabled.isEmpty())
            w->control(disabled)->setEnabled(false);
        w->box(from)->setFocus();
        QTest::keyClick(w->box(from), Qt::Key_Return);
        // focusWidget() gives the window's own focus child even when the window is not the active
        // one, so this test need not wait for activation as hasFocus() would require.
        QCOMPARE(w->focusWidget(), w->control(focusAfter));
        QCOMPARE(tw->clicks, 0); // Enter never presses the button it reaches
        QVERIFY(w->isVisible());
    }

    void keypadEnterMovesToo()
    {
        showWindow();
        w->box("Text1")->setFocus();
        // Key_Enter is the keypad's key; Key_Return, used in the test above, is the main one.
        QTest::keyClick(w->box("Text1"), Qt::Key_Enter);
        QCOMPARE(w->focusWidget(), w->control("Text2"));
    }

    void enterOrSpaceOnAButtonPressesIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void enterOrSpaceOnAButtonPressesIt()
    {
        QFETCH(int, key);
        showWindow();
        w->button("Command1")->setFocus();
        // The opposite of arriving by the chain: once the button has the focus, the key presses
        // it, and exactly once.
        QTest::keyClick(w->button("Command1"), Qt::Key(key));
        QCOMPARE(tw->clicks, 1);
    }

    void escapeDoesNotCloseButTheCloseButtonDoes()
    {
        showWindow();
        QTest::keyClick(w->box("Text1"), Qt::Key_Escape);
        // QDialog closes on Escape by default. The key is sent to a box and to the window itself,
        // so both ways it can arrive are covered.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
    }

    void activateRunsOnceAfterFirstShow()
    {
        // Not showWindow(), which would run the activation and clear the log this test looks at.
        w->show();
        QVERIFY(tw->events.isEmpty()); // queued after the show
        QTRY_COMPARE(tw->events, QStringList{"activate"});
        w->hide();
        w->show();
        // Gives a second activation, had the second show queued one, the chance to run before the
        // log is compared.
        QCoreApplication::processEvents();
        QCOMPARE(tw->events, QStringList{"activate"});
    }

    void activateRunsAfterModalChildAndAfterTheCallersCode()
    {
        showWindow();
        QString childName;
        p->modalScript().actions.push_back([&](QDialog *child) { childName = child->objectName(); });
        // Lives on the stack with the window as parent. It is destroyed when the test returns,
        // before cleanup() destroys the window, and so is not deleted twice.
        QDialog child(w.get());
        child.setObjectName("child");
        w->openModal(&child);
        // Logged straight after openModal() returns. Its place before "activate" proves that the
        // activation is queued and does not run inside the call.
        tw->events << "after openModal";
        QTRY_COMPARE(tw->events, (QStringList{"after openModal", "activate"}));
        QCOMPARE(childName, QString("child"));
        QCOMPARE(p->modalScript().opened, QStringList{"child"});
    }

    // What a window's controls set off, and its closing, prints under its caption;
    // a window it opened prints under its own, and the title goes back after each.
    void aWindowHandsItsCaptionToThePrinter()
    {
        showWindow();
        TestWindow child(*p, w.get());
        child.setWindowTitle(QStringLiteral("子窗口"));
        QStringList titles;
        child.onClick("Command2", [&] { titles << p->printer().jobTitle(); });
        // The handlers hold references to this test's locals, so nothing may set them off after it
        // returns. One click on Option2 logs the window's title, then the child's from the nested
        // click, then the window's again.
        w->onClick("Option2", [&] {
            titles << p->printer().jobTitle();
            child.button("Command2")->click();
            titles << p->printer().jobTitle();
            // A page of its own, printed on: the job ends when the window closes.
            p->printer().setPageSize(8000, 6000);
            p->printer().print(QStringLiteral("信封"));
            w->notePrinted();
        });
        w->toggle("Option2")->click();
        QCOMPARE(titles, (QStringList{"测试窗口", "子窗口", "测试窗口"}));
        // Outside a handler no title is left set, so later printing cannot run under this window's
        // caption.
        QVERIFY(p->printer().jobTitle().isEmpty());
        QVERIFY(w->close());
        const QList<PrintRecord> ends = recorded(PrintRecord::JobEnd);
        QVERIFY(!ends.isEmpty());
        QCOMPARE(ends.first().title, QString("测试窗口"));
        QCOMPARE(p->recorder().findText(QStringLiteral("信封"))->title, QString("测试窗口"));
        QVERIFY(p->printer().jobTitle().isEmpty());
    }

    void messageGoesThroughThePlatform()
    {
        p->scripted().answers = {MsgResult::No};
        // The message itself names Yes, so a No in return can only be the scripted answer.
        const MsgResult r = w->message({"确定删除？", "信息提示", MsgIcon::Question, MsgButtons::YesNo, MsgResult::Yes});
        QCOMPARE(r, MsgResult::No);
        expectLastMessage("确定删除？", "信息提示", MsgIcon::Question);
    }

    void optionButtonsAreExclusivePerFrame()
    {
        showWindow();
        // Option1 and Option3 both start checked. They have different parents, and Qt keeps option
        // buttons exclusive among those with the same parent.
        QAbstractButton *o1 = w->toggle("Option1"), *o2 = w->toggle("Option2"), *o3 = w->toggle("Option3");
        QVERIFY(o1->isChecked());
        QVERIFY(o3->isChecked());
        press("Option2");
        QVERIFY(o2->isChecked());
        QVERIFY(!o1->isChecked());
        QVERIFY(o3->isChecked()); // another parent, another group
        QCOMPARE(tw->events, QStringList{"Option2"});
    }

    void togglesRunTheirHandlersWhenCodeChangesThem()
    {
        // The window is not shown here, so no "activate" entry mixes into the log. An option
        // button's handler runs when it gains its mark, a check box's on both changes, hence two
        // "Check1" entries for on and off.
        w->toggle("Option2")->setChecked(true);
        QCOMPARE(tw->events, QStringList{"Option2"});
        w->toggle("Option1")->setChecked(true); // Option2 loses its mark: no handler
        QCOMPARE(tw->events, QStringList{"Option2"});
        w->toggle("Check1")->setChecked(true);
        w->toggle("Check1")->setChecked(false);
        QCOMPARE(tw->events, (QStringList{"Option2", "Check1", "Check1"}));
    }

    void labelClickRunsItsHandler()
    {
        showWindow();
        QTest::mouseClick(w->control("Label2"), Qt::LeftButton);
        QCOMPARE(tw->events, QStringList{"Label2"});
    }

    void gridClickMakesTheRowCurrent()
    {
        View view(folder(), DbFile::Main, "bssz");
        // The clicks below need a second row, which the fresh program folder has to bring, since
        // this class writes no records.
        QVERIFY(view.recordCount() >= 2);
        DataGrid *grid = gridOf(*w);
        int chosen = 0;
        grid->onRowChosen = [&] { ++chosen; };
        grid->bind(view, {{"gsmc", "公司名称"}, {"lxr", "联系人"}});
        showWindow();
        // Binding and the first show make row 0 current without calling onRowChosen.
        QCOMPARE(chosen, 0);
        QCOMPARE(grid->currentIndex().row(), 0);

        grid->clickRow(1);
        QCOMPARE(view.position(), 1);
        QCOMPARE(chosen, 1);

        // The view moved by code: showing it chooses nothing.
        view.moveFirst();
        grid->showCurrent();
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(chosen, 1);

        // A real click on another row, then on the selected row after the view moved.
        const QRect second = grid->visualRect(grid->model()->index(1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(view.position(), 1);
        QCOMPARE(chosen, 2);
        // The view goes back to row 0 while the grid still marks row 1. Clicking row 1 again does
        // not change the grid's selection, yet it must move the view to 1 and call onRowChosen,
        // taking the count from 2 to 3.
        view.moveFirst();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(view.position(), 1);
        QCOMPARE(chosen, 3);

        // The keyboard moves the current row too.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(view.position(), 0);
        QCOMPARE(chosen, 4);
        // Column 0 is bound to "gsmc", so its first cell must equal that field in the view's
        // current record, now row 0.
        QCOMPARE(grid->model()->data(grid->model()->index(0, 0)).toString(), view.field("gsmc"));
    }
};

QTEST_MAIN(TestFormWindow)
#include "test_formwindow.moc"
