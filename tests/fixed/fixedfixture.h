#pragma once
// Shared set-up of the fixed-layout window tests: the records and stand-in pickers
// of the waybill tests, the seven windows from the program's registry, and the
// helpers that drive their ticks and read their print.
#include "../waybill/waybillfixture.h"
#include "waybill/fixed/fixedlayoutwaybillform.h"
#include "ui/pickerhost.h"
#include "waybill/fixed/fixedwindows.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>

namespace mq::test {

// One printed field as the paper form places it: the box, its place in twips
// before the print adjustment and its size in points.
struct PrintedAt {
    QString box;
    double x, y, size;
};
using PrintTable = QList<PrintedAt>;

inline std::unique_ptr<FixedLayoutWaybillForm> makeFixedWindow(Platform &p, const QString &form)
{
    return std::unique_ptr<FixedLayoutWaybillForm>(
        qobject_cast<FixedLayoutWaybillForm *>(WindowRegistry::program().create(form, p, nullptr)));
}

inline bool isChecked(FormWindow &w, const QString &control)
{
    QAbstractButton *b = w.toggle(control);
    return b && b->isChecked();
}

// The frame of every fixed-layout window test: a seeded test platform for each
// test function and the window under test.
class FixedTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<FixedLayoutWaybillForm> w;

    void open(const QString &form)
    {
        w = makeFixedWindow(*p, form);
        QVERIFY2(w, qPrintable(form));
        w->show();
        settle();
    }

    // The user clicking a check box or an option button.
    void press(const QString &control)
    {
        QAbstractButton *b = w->toggle(control);
        QVERIFY2(b, qPrintable("no tick " + control));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    }

    // Opens the item-name picker and confirms `item`: the activation follows.
    void roundTripItemPicker(const QString &item = QStringLiteral("文件"))
    {
        p->modalScript().actions.push_back(confirmItemName(item, QString::fromLatin1(w->spec().roles.itemName)));
        click(*w, QString::fromLatin1(w->spec().itemPickerButton));
        settle();
    }

    // Prints once and returns the printed texts.
    QList<PrintRecord> printOnce()
    {
        p->recorder().clear();
        click(*w, QString::fromLatin1(w->spec().printButton));
        return p->recorder().texts();
    }

    // What printed at a box's place, without print adjustment: its text, or
    // "<nothing>" where an empty box put nothing on the paper.
    QString printedAt(const QList<PrintRecord> &texts, const QString &box) const
    {
        for (const PrintField &f : w->spec().print)
            if (box == QLatin1String(f.box))
                for (const PrintRecord &r : texts)
                    if (r.x == f.x && r.y == f.y)
                        return r.text;
        return QStringLiteral("<nothing>");
    }

protected slots:
    void initTestCase()
    {
        registerFakePickers();
        registerFixedWindows(WindowRegistry::program());
    }
    void init() { p = seededPlatform(); }
    void cleanup()
    {
        w.reset();
        PickerHost::discardKept();
        Database::closeAll();
        p.reset();
    }
};

} // namespace mq::test

Q_DECLARE_METATYPE(mq::test::PrintTable)
