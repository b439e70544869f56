#pragma once
// Shared set-up of the EMS domestic, Sure and Nengda window tests: the records
// and stand-in pickers of the waybill tests (with post codes), the windows from
// the program's registry, and what the printer received per box.
#include "../waybill/waybillfixture.h"
#include "waybill/ems/emswindows.h"
#include <QAbstractButton>
#include <QComboBox>

namespace mq::test {

// Post codes of the first sender row and of every customer, one digit a field.
inline bool seedPostCodes(const QString &folder, const QString &table, const QString &digits)
{
    View v(folder, DbFile::Main, table);
    if (!v.queryAll())
        return false;
    while (v.hasCurrent()) {
        for (int i = 0; i < 6; ++i)
            v.setField(QStringLiteral("yb%1").arg(i + 1), digits.mid(i, 1));
        if (!v.update())
            return false;
        if (table == QLatin1String("bssz"))
            break;
        v.moveNext();
    }
    return true;
}

inline std::unique_ptr<WaybillForm> makeEmsWindow(Platform &p, const QString &form)
{
    WindowRegistry &r = WindowRegistry::program();
    if (!r.has(QStringLiteral("ems")))
        registerEmsWindows(r);
    return std::unique_ptr<WaybillForm>(qobject_cast<WaybillForm *>(r.create(form, p, nullptr)));
}

inline QComboBox *comboOf(FormWindow &w, const QString &name)
{
    return qobject_cast<QComboBox *>(w.control(name));
}

// The frame of the EMS family tests: a seeded platform per test function (post
// codes "310012" for the sender, "100871" for every customer) and the window from
// the program's registry. (WaybillTest's moc is built only into tests/waybill.)
class EmsTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<WaybillForm> w;

    void open(const QString &form)
    {
        w = makeEmsWindow(*p, form);
        QVERIFY2(w, qPrintable(form));
        w->show();
        settle();
    }

    // The buttons of the settings tab.
    QString unlockButton() const { return QString::fromLatin1(w->spec().layout.unlock); }
    QString saveButton() const { return QString::fromLatin1(w->spec().layout.save); }

    // Millimetres typed into a key's editor box and saved.
    void saveOffset(const QString &key, const QString &millimetres)
    {
        click(*w, unlockButton());
        type(*w, editorOf(*w, key), millimetres);
        click(*w, saveButton());
    }

    // A size typed into a block's combo and saved.
    void saveSize(const QString &combo, const QString &size)
    {
        click(*w, unlockButton());
        comboOf(*w, combo)->setEditText(size);
        click(*w, saveButton());
    }

    QHash<QString, PrintRecord> print()
    {
        p->recorder().clear();
        click(*w, QStringLiteral("Command3"));
        return printedByBox(p->recorder(), *w);
    }

    void press(const QString &control)
    {
        QAbstractButton *b = w->toggle(control);
        QVERIFY2(b, qPrintable("no tick " + control));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    }

protected slots:
    void initTestCase() { registerFakePickers(); }
    void init()
    {
        p = seededPlatform();
        QVERIFY(seedPostCodes(p->programFolder(), QStringLiteral("bssz"), QStringLiteral("310012")));
        QVERIFY(seedPostCodes(p->programFolder(), QStringLiteral("khb"), QStringLiteral("100871")));
    }
    void cleanup()
    {
        w.reset();
        Database::closeAll();
        p.reset();
    }
};

} // namespace mq::test
