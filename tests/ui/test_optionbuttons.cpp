#include "support/windows/windowfixture.h"
#include "ui/controls.h"
#include <QAccessible>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTest>

using namespace mq;
using namespace mq::test;

namespace {

using namespace ctl;

// Two payment options with a group of their own beside two signature options
// that share the window's own exclusive group, and a check box.
const ControlSpec kControls[] = {
    {Kind::Option, "Option1", QStringLiteral("寄件人付款"), 240, 240, 1815, 255},
    {Kind::Option, "Option2", QStringLiteral("收件人付款"), 240, 600, 1815, 255},
    {Kind::Option, "Option5", QStringLiteral("打印签字"), 2400, 240, 1815, 255, nullptr, nullptr, 0, Checked},
    {Kind::Option, "Option6", QStringLiteral("不打印签字"), 2400, 600, 1815, 255},
    {Kind::CheckBox, "Check1", QStringLiteral("资料"), 240, 960, 1815, 255},
};

class OptionWindow : public FormWindow {
public:
    OptionWindow(Platform &p, QWidget *parent) : FormWindow(p, "optionform", QStringLiteral("付款"), 4500, 1500, parent)
    {
        build(kControls);
        // As a carrier window groups its payment options.
        auto *group = new QButtonGroup(this);
        for (const char *o : {"Option1", "Option2"})
            group->addButton(toggle(QString::fromLatin1(o)));
        toggle("Option1")->setChecked(true);
    }
};

void registerOptionWindow(WindowRegistry &r)
{
    r.add<OptionWindow>(QStringLiteral("optionform"));
}

QAccessibleInterface *told(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

} // namespace

class TestOptionButtons : public WindowTest {
    Q_OBJECT

public:
    TestOptionButtons() : WindowTest(noRecords, registerOptionWindow) {}

private slots:
    void init()
    {
        WindowTest::init();
        open("optionform");
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    // Every option button is told as a radio button with its caption and its
    // dot, whether it is exclusive through the window or through a group of its
    // own; a check box stays a check box.
    void optionsAreToldAsRadioButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("checked");
        QTest::newRow("grouped, with the dot") << "Option1" << int(QAccessible::RadioButton) << true;
        QTest::newRow("grouped") << "Option2" << int(QAccessible::RadioButton) << false;
        QTest::newRow("window's own, with the dot") << "Option5" << int(QAccessible::RadioButton) << true;
        QTest::newRow("window's own") << "Option6" << int(QAccessible::RadioButton) << false;
        QTest::newRow("check box") << "Check1" << int(QAccessible::CheckBox) << false;
    }
    void optionsAreToldAsRadioButtons()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(bool, checked);
        QAccessibleInterface *a = told(w->control(name));
        QVERIFY(a);
        QCOMPARE(int(a->role()), role);
        QCOMPARE(a->text(QAccessible::Name), w->text(name));
        QVERIFY(a->state().checkable);
        QCOMPARE(bool(a->state().checked), checked);
    }

    // Choosing an option, by a click or by the screen reader's action, takes the
    // dot from the other options of its group and leaves the other group alone.
    void choosingOneUnchecksTheOthers()
    {
        press("Option2");
        QVERIFY(w->toggle("Option2")->isChecked());
        QVERIFY(!w->toggle("Option1")->isChecked());
        QVERIFY(w->toggle("Option5")->isChecked());
        QVERIFY(told(w->control("Option2"))->state().checked);
        QVERIFY(!told(w->control("Option1"))->state().checked);

        QAccessibleActionInterface *act = told(w->control("Option1"))->actionInterface();
        QVERIFY(act);
        QVERIFY(act->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        act->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(w->toggle("Option1")->isChecked());
        QVERIFY(!w->toggle("Option2")->isChecked());
        QVERIFY(w->toggle("Option5")->isChecked());
    }
};

QTEST_MAIN(TestOptionButtons)
#include "test_optionbuttons.moc"
