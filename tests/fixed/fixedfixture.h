#pragma once
// Shared set-up of the fixed-layout window tests: the records and stand-in pickers
// of the waybill tests, the seven windows from the program's registry, and the
// helpers that drive their ticks and read their print.
#include "../waybill/waybillfixture.h"
#include "app/zbd.h"
#include "waybill/core/fixedlayoutwaybillform.h"
#include "ui/pickerhost.h"
#include "waybill/fixed/fixedwindows.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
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

    // Writes "v<row>" into each box of `table`, prints once and checks every record
    // in order: its text, its place moved by (dx, dy), its size, no font name set.
    void expectEveryFieldAt(const PrintTable &table, double dx, double dy)
    {
        for (int i = 0; i < table.size(); ++i)
            w->setText(table[i].box, QStringLiteral("v%1").arg(i + 1));
        const QString face = p->printer().fontName();
        const QList<PrintRecord> texts = printOnce();
        QCOMPARE(texts.size(), table.size());
        for (int i = 0; i < table.size(); ++i) {
            const PrintRecord &r = texts[i];
            const PrintedAt &e = table[i];
            const QString where = QStringLiteral("%1 row %2").arg(e.box).arg(i + 1);
            QVERIFY2(r.text == QStringLiteral("v%1").arg(i + 1), qPrintable(where + " text " + r.text));
            QVERIFY2(qFuzzyCompare(r.x + 1, e.x + dx + 1), qPrintable(where + " x " + QString::number(r.x)));
            QVERIFY2(qFuzzyCompare(r.y + 1, e.y + dy + 1), qPrintable(where + " y " + QString::number(r.y)));
            QVERIFY2(r.fontSize == e.size, qPrintable(where + " size " + QString::number(r.fontSize)));
            QCOMPARE(r.fontName, face);
        }
    }

    // The main window's entry `entry` (caption `caption`) opens `form`, whose
    // title is `title`.
    void expectOpensFromMainWindow(const QString &entry, const QString &form, const QString &caption,
                                   const QString &title)
    {
        zbd main(*p, WindowRegistry::program());
        main.show();
        QString seen;
        p->modalScript().actions.push_back([&](QDialog *d) { seen = d->windowTitle(); });
        QPushButton *b = main.button(entry);
        QVERIFY(b && b->isEnabled());
        QCOMPARE(b->text(), caption);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(p->modalScript().opened, QStringList{form});
        QCOMPARE(seen, title);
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
