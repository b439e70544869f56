#pragma once
// Shared set-up of the carrier window tests: records seeded in a temporary program
// folder, stand-in pickers in the program's window registry, and opening a carrier
// window by its form name.
#include "records/database.h"
#include "records/view.h"
#include "platform/profilefile.h"
#include "platform/testing/testplatform.h"
#include "support/windowtest.h"
#include "ui/datagrid.h"
#include "ui/windowregistry.h"
#include "waybill/core/stkd.h"
#include "waybill/core/waybillform.h"
#include "waybill/core/ytsd.h"
#include "waybill/core/ztsd.h"
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace mq::test {

// ---- records ----

struct SenderRow {
    QString gsmc, dzh, dh, dhqh, hp, hc, lxr, sj;
};

struct CustomerRow {
    QString gsmc, dhqh, dh, dzh, sheng, shi, lxr, sj, gsmczmjc;
};

inline const SenderRow kSender{"杭州穆桥软件", "文三路 1 号", "88886666", "0571", "浙江", "杭州", "王五", "13911112222"};

// Three customers; the first is what a fresh window shows.
inline const QList<CustomerRow> kCustomers{
    {"上海远方贸易", "021", "55554444", "南京路 2 号", "上海", "黄浦", "赵六", "13700001111", "SHYFMY"},
    {"北京大学出版社", "010", "62750000", "海淀路 5 号", "北京", "海淀", "钱七", "13600002222", "BJDXCBS"},
    {"穆桥软件", "", "33332222", "天目山路 8 号", "浙江", "杭州", "孙八", "", "MQRJ"},
};

// Writes the first sender row (the one the windows read).
inline bool seedSender(const QString &folder, const SenderRow &s = kSender)
{
    View v(folder, DbFile::Main, QStringLiteral("bssz"));
    if (!v.queryAll() || !v.hasCurrent())
        return false;
    v.setField("gsmc", s.gsmc);
    v.setField("dzh", s.dzh);
    v.setField("dh", s.dh);
    v.setField("dhqh", s.dhqh);
    v.setField("hp", s.hp);
    v.setField("hc", s.hc);
    v.setField("lxr", s.lxr);
    v.setField("sj", s.sj);
    return v.update();
}

// Replaces every customer by `rows`, in this order.
inline bool seedCustomers(const QString &folder, const QList<CustomerRow> &rows = kCustomers)
{
    View v(folder, DbFile::Main, QStringLiteral("khb"));
    v.queryAll();
    while (v.hasCurrent()) {
        if (!v.remove())
            return false;
        v.queryAll();
    }
    for (const CustomerRow &c : rows) {
        v.addNew();
        v.setField("gsmc", c.gsmc);
        v.setField("dhqh", c.dhqh);
        v.setField("dh", c.dh);
        v.setField("dzh", c.dzh);
        v.setField("sheng", c.sheng);
        v.setField("shi", c.shi);
        v.setField("lxr", c.lxr);
        v.setField("sj", c.sj);
        v.setField("gsmczmjc", c.gsmczmjc);
        if (!v.update())
            return false;
    }
    return true;
}

inline bool seedAdjustment(const QString &folder, const QString &x, const QString &y)
{
    View v(folder, DbFile::Main, QStringLiteral("dytj"));
    if (!v.queryAll() || !v.hasCurrent())
        return false;
    v.setField("djpzup", x);
    v.setField("djpzleft", y);
    return v.update();
}

// ---- stand-in pickers ----

// A picker as the carrier window sees it: a dialog with the tag label the caller
// writes its tag into. What it does is the test's scripted action.
class FakePicker : public QDialog {
public:
    FakePicker(const QString &formName, const QString &tagLabel, QWidget *parent) : QDialog(parent)
    {
        setObjectName(formName);
        auto *tag = new QLabel(this);
        tag->setObjectName(tagLabel);
    }
    QString tag() const { return findChild<QLabel *>()->text(); }
};

inline void registerFakePickers()
{
    WindowRegistry &r = WindowRegistry::program();
    const struct {
        const char *form, *label;
    } pickers[] = {{"xzgsmc", "Label2"}, {"xzgsmcyw", "Label2"}, {"njxz", "Label1"}, {"tqwy", "Label5"}};
    for (const auto &pk : pickers) {
        const QString form = QString::fromLatin1(pk.form), label = QString::fromLatin1(pk.label);
        if (!r.has(form))
            r.add(form, [form, label](Platform &, QWidget *parent) -> QDialog * {
                return new FakePicker(form, label, parent);
            });
    }
}

// The window that opened a picker, of any kind.
inline FormWindow *callingWindow(QDialog *picker)
{
    return qobject_cast<FormWindow *>(picker->parentWidget());
}

inline WaybillForm *callerOf(QDialog *picker)
{
    return qobject_cast<WaybillForm *>(picker->parentWidget());
}

// The customer picker confirming `name`: it writes the name into the caller's
// picked-company box, which filters the caller's list at once.
inline ScriptedModalRunner::Action confirmCompany(const QString &name, QString *tagSeen = nullptr)
{
    return [name, tagSeen](QDialog *d) {
        if (tagSeen)
            *tagSeen = static_cast<FakePicker *>(d)->tag();
        callingWindow(d)->writeBox(QStringLiteral("Text7"), name);
        d->accept();
    };
}

// Any picker closed without a choice.
inline ScriptedModalRunner::Action cancelPicker()
{
    return [](QDialog *d) { d->reject(); };
}

// The item-name picker confirming `item` into the caller's item-name box.
inline ScriptedModalRunner::Action confirmItemName(const QString &item, const QString &box = QStringLiteral("Text15"))
{
    return [item, box](QDialog *d) {
        callingWindow(d)->writeBox(box, item);
        d->accept();
    };
}

// ---- windows ----

inline std::unique_ptr<WaybillForm> makeWindow(Platform &p, const QString &form)
{
    if (form == QLatin1String("stkd"))
        return std::make_unique<stkd>(p);
    if (form == QLatin1String("ytsd"))
        return std::make_unique<ytsd>(p);
    if (form == QLatin1String("ztsd"))
        return std::make_unique<ztsd>(p);
    return nullptr;
}

// Lets the queued activation run (after the first show and after a picker closed).
inline void settle()
{
    QCoreApplication::processEvents();
}

// Shows the window and runs its first activation.
inline std::unique_ptr<WaybillForm> openWindow(Platform &p, const QString &form)
{
    std::unique_ptr<WaybillForm> w = makeWindow(p, form);
    if (!w)
        return w;
    w->show();
    settle();
    return w;
}

inline DataGrid *gridOf(FormWindow &w)
{
    return qobject_cast<DataGrid *>(w.control(QStringLiteral("DataGrid1")));
}

// Replaces a box's text with any text, as a paste or an input method would
// (key clicks carry Latin-1 only).
inline void enter(FormWindow &w, const QString &box, const QString &text)
{
    QLineEdit *b = w.box(box);
    QVERIFY2(b, qPrintable("no box " + box));
    b->selectAll();
    b->insert(text);
}

inline QString focusName(FormWindow &w)
{
    return w.focusWidget() ? w.focusWidget()->objectName() : QString();
}

inline QString layoutPath(const Platform &p, const QString &form)
{
    return QDir(p.programFolder()).filePath(form + QStringLiteral(".ini"));
}

// Writes a layout file as the given text, lines joined by "\n".
inline bool writeFile(const QString &path, const QStringList &lines)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return true;
}

// The editor box of a layout key ("" for a key without one).
inline QString editorOf(const WaybillForm &w, const QString &key)
{
    for (const LayoutKey &k : w.spec().layout.keys)
        if (key == QLatin1String(k.key))
            return k.editor ? QString::fromLatin1(k.editor) : QString();
    return {};
}

// What the printer received for each box of the window's print table, matched in
// print order (an empty box prints nothing and has no record).
inline QHash<QString, PrintRecord> printedByBox(const RecordingPrinter &printer, const WaybillForm &w)
{
    QHash<QString, PrintRecord> out;
    const QList<PrintRecord> texts = printer.texts();
    qsizetype i = 0;
    for (const PrintField &f : w.spec().print) {
        const QString box = QString::fromLatin1(f.box);
        if (w.text(box).isEmpty())
            continue;
        if (i < texts.size())
            out.insert(box, texts.at(i++));
    }
    return out;
}

inline QStringList layoutKeys(const WaybillForm &w)
{
    QStringList keys;
    for (const LayoutKey &k : w.spec().layout.keys)
        keys << QString::fromLatin1(k.key);
    return keys;
}

// A test platform on a fresh program folder with the sender and customers seeded.
inline std::unique_ptr<TestPlatform> seededPlatform()
{
    auto p = std::make_unique<TestPlatform>();
    if (!seedSender(p->programFolder()) || !seedCustomers(p->programFolder()))
        qWarning("could not seed the records");
    return p;
}


// The frame of every waybill window test: a seeded test platform for each test
// function and the window under test.
class WaybillTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<WaybillForm> w;

    void open(const QString &form)
    {
        w = openWindow(*p, form);
        QVERIFY(w);
    }

    // The column of a table-driven test that runs in all three windows.
    static void formColumn(bool withRows = false)
    {
        QTest::addColumn<QString>("form");
        if (withRows)
            for (const char *form : {"stkd", "ytsd", "ztsd"})
                QTest::newRow(form) << form;
    }

protected slots:
    void initTestCase() { registerFakePickers(); }
    void init() { p = seededPlatform(); }
    void cleanup()
    {
        w.reset();
        Database::closeAll();
        p.reset();
    }
};

} // namespace mq::test
