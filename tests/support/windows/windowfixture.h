#pragma once
// The frame of the window tests: a test platform on a fresh temporary program
// folder for each test function (its records written by the test class's choice),
// stand-in pickers in the program's window registry, the window under test opened
// by its form name, and the helpers that drive it and read what it printed.
#include "platform/dialogs.h"
#include "platform/profilefile.h"
#include "platform/testing/testplatform.h"
#include "support/windows/pickers.h"
#include "support/windows/records.h"
#include "support/windowtest.h"
#include "ui/datagrid.h"
#include "ui/formwindow.h"
#include "ui/windowregistry.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <memory>

namespace mq::test {

// Lets the queued activation run (after the first show and after a picker closed).
void settle();

// Every window of the program, apart from the program's own registry (which holds
// the stand-ins and what a test class registers).
const WindowRegistry &everyWindow();

// The window the program's registry makes for `form`, shown and activated once
// (nullptr for a form this build does not have). Windows the registry of the test
// does not hold come from every window of the program.
std::unique_ptr<FormWindow> openWindow(Platform &p, const QString &form);

// Opens `form` as the main window does, lets `before` set it up, presses `button`
// and closes the window.
void pressAndClose(Platform &p, const QString &form, const QString &button,
                   const std::function<void(FormWindow &)> &before = {});

// Adds the column "form" of a table-driven test, with one row per form given.
void formRows(std::initializer_list<const char *> forms = {});

// The user clicking a check box or an option button.
void pressTick(FormWindow &w, const QString &control);

inline bool isChecked(FormWindow &w, const QString &control)
{
    QAbstractButton *b = w.toggle(control);
    return b && b->isChecked();
}

// Replaces a box's text with any text, as a paste or an input method would (key
// clicks carry Latin-1 only).
void enter(FormWindow &w, const QString &box, const QString &text);

inline QString focusName(FormWindow &w)
{
    return w.focusWidget() ? w.focusWidget()->objectName() : QString();
}

DataGrid *gridOf(FormWindow &w);

// The file `name` in the program folder, and a window's layout file there.
QString programFile(const Platform &p, const QString &name);
inline QString layoutPath(const Platform &p, const QString &form)
{
    return programFile(p, form + QStringLiteral(".ini"));
}

class WindowTest : public QObject {
    Q_OBJECT

public:
    // What a test's fresh platform holds before the window opens.
    using Records = bool (*)(TestPlatform &);
    // The windows a test class adds to the program's registry before its tests.
    using Windows = void (*)(WindowRegistry &);

protected:
    explicit WindowTest(Records records = seedWaybillRecords, Windows windows = nullptr)
        : records_(records), windows_(windows)
    {
    }

    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<FormWindow> w;

    QString folder() const { return p->programFolder(); }
    RecordingPrinter &printer() { return p->recorder(); }
    QString text(const QString &box) const { return w->text(box); }

    // Opens `form` as the window under test; reopen() closes it and opens it again
    // (what it saved is read anew).
    void open(const QString &form);
    void reopen();

    // The user clicking a check box or an option button.
    void press(const QString &control);

    // Presses a button and returns the texts printed by the press.
    QList<PrintRecord> printWith(const QString &button);
    // The same with the window's print button.
    QList<PrintRecord> printOnce();
    // The same, each record under the box of the window's print table it printed.
    QHash<QString, PrintRecord> printByBox();
    // The records of one kind the printer has received.
    QList<PrintRecord> recorded(PrintRecord::Kind kind) const;

    // A picker opened by `button` and closed by `action`; the activation follows.
    void roundTrip(const ScriptedModalRunner::Action &action, const QString &button);
    // The item-name picker confirming `item`.
    void roundTripItemPicker(const QString &item = QStringLiteral("文件"));

    // The settings tab: unlocked, millimetres typed into an editor box, saved.
    void unlock();
    void save();
    void saveOffset(const QString &editorBox, const QString &millimetres);
    // A size combo, and the user typing a size into it (saved: between unlock and save).
    QComboBox *combo(const QString &name) const;
    void typeSize(const QString &combo, const QString &size);
    void saveSize(const QString &combo, const QString &size);

    // The last message box shown.
    void expectLastMessage(const QString &text, const QString &title = QStringLiteral("信息提示"),
                           MsgIcon icon = MsgIcon::Information);

    // The main window's entry `entry` (caption `caption`) opens `form`, whose title
    // is `title`.
    void expectOpensFromMainWindow(const QString &entry, const QString &form, const QString &caption,
                                   const QString &title);

protected slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    Records records_;
    Windows windows_;
    QString form_;
};

} // namespace mq::test
