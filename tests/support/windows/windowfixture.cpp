/*
 * Finds windows by form name, shows them on a test platform and feeds them clicks, text and
 * scripted dialog actions. QtTest calls initTestCase() once, then init() and cleanup() around each
 * test function; in between, open() fills w, which helpers such as press() and save() use
 * unchecked. What a press caused is read back from the recorder and scripts that the platform p
 * keeps. A failed check inside a helper returns from that helper, and the calling test carries on.
 */
#include "support/windows/windowfixture.h"
#include "app/zbd.h"
#include "program/programwindows.h"
#include "records/database.h"
#include "support/windows/carrierwindows.h"
#include "ui/datagrid.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace mq::test {

const WindowRegistry &everyWindow()
{
    // Filled by the lambda on the first call; later calls return the same registry.
    static const WindowRegistry all = [] {
        WindowRegistry r;
        registerProgramWindows(r);
        return r;
    }();
    return all;
}

namespace {

} // namespace

void settle()
{
    QCoreApplication::processEvents();
}

std::unique_ptr<FormWindow> openWindow(Platform &p, const QString &form)
{
    const WindowRegistry &program = WindowRegistry::program();
    QDialog *d = program.has(form) ? program.create(form, p, nullptr) : everyWindow().create(form, p, nullptr);
    std::unique_ptr<FormWindow> w(qobject_cast<FormWindow *>(d));
    if (!w) {
        // The cast gives null for a dialog of another type, which w then does not own, so it is
        // deleted here; deleting a null d does nothing.
        delete d;
        return w;
    }
    w->show();
    settle();
    return w;
}

void pressAndClose(Platform &p, const QString &form, const QString &button,
                   const std::function<void(FormWindow &)> &before)
{
    std::unique_ptr<FormWindow> w = openWindow(p, form);
    QVERIFY2(w, qPrintable("no window " + form));
    if (before)
        before(*w);
    click(*w, button);
    w->close();
}

void formRows(std::initializer_list<const char *> forms)
{
    QTest::addColumn<QString>("form");
    for (const char *form : forms)
        QTest::newRow(form) << QString::fromLatin1(form);
}

void enter(FormWindow &w, const QString &box, const QString &text)
{
    QLineEdit *b = w.box(box);
    QVERIFY2(b, qPrintable("no box " + box));
    // insert() replaces the selected text, so after selectAll() the box holds just the new text.
    b->selectAll();
    b->insert(text);
}

DataGrid *gridOf(FormWindow &w)
{
    return qobject_cast<DataGrid *>(w.control(QStringLiteral("DataGrid1")));
}

QString programFile(const Platform &p, const QString &name)
{
    return QDir(p.programFolder()).filePath(name);
}

void WindowTest::open(const QString &form)
{
    form_ = form;
    w = openWindow(*p, form);
    QVERIFY2(w, qPrintable("no window " + form));
}

void WindowTest::reopen()
{
    w.reset();
    open(form_);
}

void pressTick(FormWindow &w, const QString &control)
{
    QAbstractButton *b = w.toggle(control);
    QVERIFY2(b, qPrintable("no tick " + control));
    // Clicks 4 pixels from the left edge, where a left-to-right style draws the indicator: the
    // middle of a wide control with a short caption may lie outside the part that takes clicks.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
}

void WindowTest::press(const QString &control)
{
    pressTick(*w, control);
}

QList<PrintRecord> WindowTest::printWith(const QString &button)
{
    // Without this the result would still hold texts from earlier presses.
    p->recorder().clear();
    click(*w, button);
    return p->recorder().texts();
}

QList<PrintRecord> WindowTest::printOnce()
{
    return printWith(printButtonOf(*w));
}

QHash<QString, PrintRecord> WindowTest::printByBox()
{
    printOnce();
    return printedByBox(p->recorder(), *w);
}

QList<PrintRecord> WindowTest::recorded(PrintRecord::Kind kind) const
{
    QList<PrintRecord> out;
    for (const PrintRecord &r : p->recorder().records)
        if (r.kind == kind)
            out << r;
    return out;
}

void WindowTest::roundTrip(const ScriptedModalRunner::Action &action, const QString &button)
{
    // Queued before the click, because the click itself opens the picker that the action has to
    // close.
    p->modalScript().actions.push_back(action);
    click(*w, button);
    settle();
}

void WindowTest::roundTripItemPicker(const QString &item)
{
    roundTrip(confirmItemName(item, itemBoxOf(*w)), itemPickerButtonOf(*w));
}

void WindowTest::unlock()
{
    click(*w, unlockButtonOf(*w));
}

void WindowTest::save()
{
    click(*w, saveButtonOf(*w));
}

void WindowTest::saveOffset(const QString &editorBox, const QString &millimetres)
{
    unlock();
    type(*w, editorBox, millimetres);
    save();
}

QComboBox *WindowTest::combo(const QString &name) const
{
    return w->findChild<QComboBox *>(name);
}

void WindowTest::typeSize(const QString &name, const QString &size)
{
    QComboBox *c = combo(name);
    QVERIFY2(c, qPrintable("no combo " + name));
    c->setEditText(size);
}

void WindowTest::saveSize(const QString &name, const QString &size)
{
    unlock();
    typeSize(name, size);
    save();
}

void WindowTest::expectLastMessage(const QString &text, const QString &title, MsgIcon icon)
{
    const ShownMessage *m = p->scripted().last();
    QVERIFY(m);
    QCOMPARE(m->message.text, text);
    QCOMPARE(m->message.title, title);
    QCOMPARE(m->message.icon, icon);
}

void WindowTest::expectOpensFromMainWindow(const QString &entry, const QString &form, const QString &caption,
                                           const QString &title)
{
    zbd main(*p, WindowRegistry::program());
    main.show();
    QString seen;
    // Reads the title while the dialog is open, since the dialog may be gone once the click
    // returns.
    p->modalScript().actions.push_back([&](QDialog *d) { seen = d->windowTitle(); });
    QPushButton *b = main.button(entry);
    QVERIFY(b && b->isEnabled());
    QCOMPARE(b->text(), caption);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(p->modalScript().opened, QStringList{form});
    QCOMPARE(seen, title);
}

void WindowTest::initTestCase()
{
    registerFakePickers();
    if (windows_)
        windows_(WindowRegistry::program());
}

void WindowTest::init()
{
    p = std::make_unique<TestPlatform>();
    QVERIFY2(records_(*p), "could not write the records");
}

void WindowTest::cleanup()
{
    // The window goes first because it was built on a reference to *p; the platform goes last,
    // after the kept pickers and the databases are let go.
    w.reset();
    PickerHost::discardKept();
    Database::closeAll();
    p.reset();
}

} // namespace mq::test
