#include "ui/pagedetour.h"
#include "app/dyjsz.h"
#include "e2e/printcases.h"
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include "ui/pickerhost.h"
#include "waybill/core/carrierwindow.h"
#include "waybill/core/customerlookup.h"
#include "waybill/core/printrunready.h"
#include <QAbstractItemModel>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <algorithm>

using namespace mq;
using namespace mq::test;

namespace {

void addSettingsWindow(WindowRegistry &registry)
{
    registry.add<dyjsz>(QStringLiteral("dyjsz"));
}

// A printer that cannot print on a wide border around the paper: every carrier
// window has lines there, so each asks before it prints.
const QMarginsF kWideBorder(3000, 3000, 6000, 3000);

const QString kAsked = QStringLiteral("仍要打印吗？");

QWidget *frontPage(FormWindow &w)
{
    auto *tabs = w.findChild<QTabWidget *>();
    return tabs ? tabs->currentWidget() : &w;
}

// The boxes of the window shown on the page in front; with `typable`, only those
// the user can type into (enabled, not locked).
QStringList shownBoxes(FormWindow &w, bool typable)
{
    QStringList names;
    for (QLineEdit *b : w.findChildren<QLineEdit *>()) {
        const QString name = b->objectName();
        if (name.isEmpty() || w.box(name) != b || !b->isVisibleTo(&w))
            continue;
        if (!typable || (b->isEnabled() && !b->isReadOnly()))
            names << name;
    }
    names.sort();
    return names;
}

// The box of the settings page in front to type into: the one with the focus,
// else the first one open; null where none is open.
QLineEdit *settingToType(FormWindow &w)
{
    auto *setting = qobject_cast<QLineEdit *>(w.focusWidget());
    if (setting && frontPage(w)->isAncestorOf(setting))
        return setting;
    const QStringList open = shownBoxes(w, true);
    return open.isEmpty() ? nullptr : w.box(open.first());
}

// The check boxes and option buttons the user can click on the page in front.
QStringList shownToggles(FormWindow &w)
{
    QStringList names;
    for (QAbstractButton *b : w.findChildren<QAbstractButton *>()) {
        const QString name = b->objectName();
        if (b->isCheckable() && !name.isEmpty() && w.toggle(name) == b && b->isVisibleTo(&w) && b->isEnabled())
            names << name;
    }
    names.sort();
    return names;
}

QHash<QString, QString> textsOf(FormWindow &w, const QStringList &boxes)
{
    QHash<QString, QString> texts;
    for (const QString &b : boxes)
        texts.insert(b, w.text(b));
    return texts;
}

QHash<QString, bool> statesOf(FormWindow &w, const QStringList &toggles)
{
    QHash<QString, bool> states;
    for (const QString &t : toggles)
        states.insert(t, isChecked(w, t));
    return states;
}

// What `after` holds otherwise than `before`, one line per box.
QString differences(const QHash<QString, QString> &before, const QHash<QString, QString> &after)
{
    QStringList lines;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key()) != it.value())
            lines << QStringLiteral("%1: \"%2\" became \"%3\"").arg(it.key(), it.value(), after.value(it.key()));
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

// The user typing a value of its own into every box of the page in front: small
// whole numbers, which every box takes (amounts and copies too). Answers the
// boxes typed.
QStringList typeEveryBox(FormWindow &w)
{
    const QStringList boxes = shownBoxes(w, true);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        type(w, boxes[i], QString::number(101 + i));
    return boxes;
}

// The user clicking every tick and option of the page in front once, in turn:
// pairs and groups end otherwise than the window's defaults.
void clickEveryToggle(FormWindow &w)
{
    for (const QString &t : shownToggles(w))
        pressTick(w, t);
}

// The first value the question asks to type (“打印内容左右移动”改为 -12), or a
// change of one millimetre where it names none.
QString askedValue(const QString &question)
{
    static const QRegularExpression re(QStringLiteral("”改为 (-?[0-9.]+)"));
    const QString asked = re.match(question).captured(1);
    return asked.isEmpty() ? QStringLiteral("-1") : asked;
}

// The button of the page in front whose caption saves ("保存", "保存(&S)").
QString saveButtonInFront(FormWindow &w)
{
    for (QPushButton *b : frontPage(w)->findChildren<QPushButton *>())
        if (b->isVisibleTo(&w) && b->isEnabled() && b->text().startsWith(QStringLiteral("保存")))
            return b->objectName();
    return {};
}

// Every text printed, sorted: what a page says, wherever it stands.
QStringList textsPrinted(const RecordingPrinter &printer)
{
    QStringList texts;
    for (const PrintRecord &r : printer.texts())
        texts << r.text;
    texts.sort();
    return texts;
}

// The waybill of `form` typed and clicked as the tests do, printed on a printer
// without a border: the window opened afresh for it and closed again.
QStringList typedWaybillPrinted(TestPlatform &p, const QString &form)
{
    std::unique_ptr<FormWindow> fresh = openWindow(p, form);
    typeEveryBox(*fresh);
    clickEveryToggle(*fresh);
    p.recorder().clear();
    p.recorder().margins = {};
    printAnyway(p.scripted());
    click(*fresh, printButtonOf(*fresh));
    const QStringList printed = textsPrinted(p.recorder());
    fresh.reset();
    p.recorder().clear();
    p.scripted().known = {};
    p.scripted().knownChoice = {};
    return printed;
}

// Another program moving a customer of a file to `address`: the one named `name`,
// or the first where no name is given.
bool moveCustomer(const QString &folder, DbFile file, const QString &address, const QString &name = {})
{
    const QString connection = QStringLiteral("another program");
    bool moved = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(Database::path(folder, file));
        if (db.open()) {
            QSqlQuery q(db);
            moved = q.prepare(name.isEmpty()
                                  ? QStringLiteral("UPDATE khb SET dzh = ? WHERE rowid = (SELECT min(rowid) FROM khb)")
                                  : QStringLiteral("UPDATE khb SET dzh = ? WHERE gsmc = ?"));
            q.addBindValue(address);
            if (!name.isEmpty())
                q.addBindValue(name);
            moved = moved && q.exec() && q.numRowsAffected() == 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return moved;
}

bool offersTheSetting(const Choice &c)
{
    return c.text.contains(kAsked) && c.buttons.contains(OffPageQuestion::openButton());
}

// Every carrier window whose question, on a printer with a wide border, offers
// to open the setting it names (worked out once).
const QStringList &windowsOfferingTheSetting()
{
    static const QStringList forms = [] {
        QStringList offering;
        TestPlatform probe;
        if (!seedWaybillRecords(probe))
            return offering;
        int windows = 0;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(probe, form);
            if (!dynamic_cast<CarrierWindow *>(win.get()))
                continue;
            ++windows;
            typeEveryBox(*win);
            probe.recorder().margins = kWideBorder;
            probe.scripted().choices.clear();
            click(*win, printButtonOf(*win)); // not printed: the question's default
            const bool offered = std::any_of(probe.scripted().choices.cbegin(), probe.scripted().choices.cend(),
                                             [](const ShownChoice &c) { return offersTheSetting(c.choice); });
            win.reset();
            if (offered)
                offering << form;
        }
        PickerHost::discardKept();
        Database::closeAll();
        return windows > 35 ? offering : QStringList(); // else the windows were not found
    }();
    return forms;
}

// Every carrier window with a customer list and a customer picker this build has,
// with whether its activation lists the customers again (worked out once).
const QList<std::pair<QString, bool>> &windowsWithAPickerAndAList()
{
    static const QList<std::pair<QString, bool>> forms = [] {
        QList<std::pair<QString, bool>> found;
        TestPlatform probe;
        if (!seedWaybillRecords(probe))
            return found;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(probe, form);
            auto *carrier = dynamic_cast<CarrierWindow *>(win.get());
            if (!carrier)
                continue;
            const char *pick = carrier->lookup().spec().pickButton;
            if (pick && win->button(QString::fromLatin1(pick))->isEnabled() && gridOf(*win))
                found.append({form, carrier->readsAgainOnActivation()});
        }
        PickerHost::discardKept();
        Database::closeAll();
        return found;
    }();
    return forms;
}

} // namespace

// A print's question that opens a setting over the waybill ("修改设置") leaves the
// waybill as the user made it: coming back from the window's own settings tab or
// from "普通打印设置", every box holds what it held, every tick and option stands as
// clicked, and the next print prints that waybill. A window coming back to the
// front after a picker lists its customers and reads its records again without
// overwriting what was typed.
class TestDetourKeepsTyping : public WindowTest {
    Q_OBJECT

public:
    TestDetourKeepsTyping() : WindowTest(seedWaybillRecords, addSettingsWindow) {}

private:
    void closePickerUnpicked() { roundTrip(cancelPicker(), QString::fromLatin1(lookupOf(*w).spec().pickButton)); }

    // The waybill printed as it stands on a printer without a border (a question
    // answered "仍然打印"); the question's answers are taken back after.
    QStringList printedWithoutBorder()
    {
        p->recorder().margins = {};
        printAnyway(p->scripted());
        printOnce();
        const QStringList printed = textsPrinted(p->recorder());
        p->recorder().clear();
        p->scripted().known = {};
        p->scripted().knownChoice = {};
        return printed;
    }

private slots:
    // Every carrier window whose question, on a printer with a wide border, offers
    // to open the setting it names.
    // With `printedFirst`, the waybill was printed once (on a printer without a
    // border) before the print that asks: a print ends nothing of what was typed.
    void aDetourToTheSettingKeepsTheWaybill_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("printedFirst");
        QVERIFY2(!windowsOfferingTheSetting().isEmpty(), "the windows were not found");
        for (const QString &form : windowsOfferingTheSetting()) {
            QTest::newRow(qPrintable(form)) << form << false;
            QTest::newRow(qPrintable(form + QStringLiteral(" printed once before"))) << form << true;
        }
    }
    void aDetourToTheSettingKeepsTheWaybill()
    {
        QFETCH(QString, form);
        QFETCH(bool, printedFirst);
        const QStringList typedWaybill = typedWaybillPrinted(*p, form);
        QVERIFY(!typedWaybill.isEmpty());
        open(form);
        QWidget *waybill = frontPage(*w);
        QVERIFY(!typeEveryBox(*w).isEmpty());
        clickEveryToggle(*w);
        const QStringList boxes = shownBoxes(*w, false);
        const QStringList toggles = shownToggles(*w);
        if (printedFirst)
            QCOMPARE(printedWithoutBorder(), typedWaybill);

        // The question, answered "修改设置": the waybill as it stands then.
        p->recorder().margins = kWideBorder;
        QHash<QString, QString> atTheQuestion;
        QHash<QString, bool> ticksAtTheQuestion;
        QString asked;
        p->scripted().knownChoice = [&](const Choice &c) -> std::optional<QString> {
            if (!offersTheSetting(c))
                return std::nullopt;
            atTheQuestion = textsOf(*w, boxes);
            ticksAtTheQuestion = statesOf(*w, toggles);
            asked = c.text;
            return OffPageQuestion::openButton();
        };
        // A setting window over the waybill: the value asked for typed, saved.
        QString openedOver;
        p->modalScript().actions.push_back([&](QDialog *d) {
            openedOver = d->objectName();
            auto &settings = static_cast<FormWindow &>(*d);
            type(settings, QStringLiteral("Text4"), askedValue(asked));
            click(settings, QStringLiteral("Command4")); // 保存
            QVERIFY(!d->isVisible());
        });
        click(*w, printButtonOf(*w));
        QVERIFY2(!asked.isEmpty(), qPrintable(p->scripted().told.join('\n')));
        QVERIFY(p->recorder().texts().isEmpty());
        if (openedOver.isEmpty()) {
            // The window's own settings tab in front: the value typed into the box
            // with the focus (else the first one open), saved.
            p->modalScript().actions.clear();
            QVERIFY(frontPage(*w) != waybill);
            QLineEdit *setting = settingToType(*w);
            QVERIFY(setting);
            setting->selectAll();
            setting->del();
            QTest::keyClicks(setting, askedValue(asked));
            const QString save = saveButtonInFront(*w);
            QVERIFY(!save.isEmpty());
            click(*w, save);
        } else {
            QCOMPARE(openedOver, QStringLiteral("dyjsz"));
        }
        settle();
        QCOMPARE(frontPage(*w), waybill);
        const QHash<QString, QString> back = textsOf(*w, boxes);
        QVERIFY2(back == atTheQuestion, qPrintable(differences(atTheQuestion, back)));
        QCOMPARE(statesOf(*w, toggles), ticksAtTheQuestion);

        // The next print prints that waybill, word for word.
        p->scripted().knownChoice = {};
        printAnyway(p->scripted());
        printOnce();
        QCOMPARE(textsPrinted(p->recorder()), typedWaybill);
    }

    // A setting opened from the print's question and left unsaved, by Escape or by
    // closing the window, is left as "取消" leaves it, even while its boxes are
    // open: nothing is stored, and Escape brings the waybill back (a setting
    // window over it closes).
    void leavingTheSettingIsCancel_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("escape"); // else the window is closed
        QVERIFY2(!windowsOfferingTheSetting().isEmpty(), "the windows were not found");
        for (const QString &form : windowsOfferingTheSetting()) {
            QTest::newRow(qPrintable(form + QStringLiteral(" Escape"))) << form << true;
            QTest::newRow(qPrintable(form + QStringLiteral(" close"))) << form << false;
        }
    }
    void leavingTheSettingIsCancel()
    {
        QFETCH(QString, form);
        QFETCH(bool, escape);
        open(form);
        QWidget *waybill = frontPage(*w);
        typeEveryBox(*w);
        p->recorder().margins = kWideBorder;
        p->scripted().knownChoice = [](const Choice &c) -> std::optional<QString> {
            if (!offersTheSetting(c))
                return std::nullopt;
            return OffPageQuestion::openButton();
        };
        // A setting window over the waybill: a value typed, then left.
        QString openedOver, shownBefore, shownAfter;
        bool closed = false;
        p->modalScript().actions.push_back([&](QDialog *d) {
            openedOver = d->objectName();
            auto &settings = static_cast<FormWindow &>(*d);
            shownBefore = settings.text(QStringLiteral("Text4"));
            QVERIFY(!settings.box(QStringLiteral("Text4"))->isReadOnly());
            type(settings, QStringLiteral("Text4"), QStringLiteral("-77"));
            if (escape) {
                QTest::keyClick(settings.box(QStringLiteral("Text4")), Qt::Key_Escape);
                shownAfter = settings.text(QStringLiteral("Text4"));
            } else {
                settings.close();
            }
            closed = !d->isVisible();
        });
        click(*w, printButtonOf(*w));
        QVERIFY(p->recorder().texts().isEmpty());
        if (!openedOver.isEmpty()) {
            QCOMPARE(openedOver, QStringLiteral("dyjsz"));
            QVERIFY(closed);
            if (escape)
                QCOMPARE(shownAfter, shownBefore);
            settle();
            QCOMPARE(frontPage(*w), waybill);
            const std::unique_ptr<FormWindow> again = openWindow(*p, QStringLiteral("dyjsz"));
            QCOMPARE(again->text(QStringLiteral("Text4")), shownBefore);
            return;
        }
        // The window's own settings tab in front, its boxes open: one typed into.
        p->modalScript().actions.clear();
        QVERIFY(frontPage(*w) != waybill);
        QLineEdit *setting = settingToType(*w);
        QVERIFY(setting);
        QVERIFY(!setting->isReadOnly());
        const QString name = setting->objectName();
        const QString stored = setting->text();
        setting->selectAll();
        setting->del();
        QTest::keyClicks(setting, QStringLiteral("77"));
        if (escape) {
            QTest::keyClick(setting, Qt::Key_Escape);
            QCOMPARE(frontPage(*w), waybill);
            QCOMPARE(w->text(name), stored);
            QVERIFY(w->box(name)->isReadOnly());
            QVERIFY(w->isVisible());
            // The question's visit ended there: the tab opened from itself, changed
            // and saved, stays in front.
            const auto [tabs, page] = tabPageOf(w->box(name));
            QVERIFY(tabs);
            tabs->setCurrentWidget(page);
            const QString unlock = layoutSpecOf(*w) ? unlockButtonOf(*w) : QString();
            if (!unlock.isEmpty()) {
                click(*w, unlock);
                QVERIFY(!w->box(name)->isReadOnly());
                click(*w, saveButtonInFront(*w));
                QVERIFY(w->box(name)->isReadOnly());
                QCOMPARE(frontPage(*w), page);
            }
        } else {
            w->close();
            QVERIFY(!w->isVisible());
        }
        w.reset();
        settle();
        const std::unique_ptr<FormWindow> again = openWindow(*p, form);
        QCOMPARE(again->text(name), stored);
    }

    // After a picker closed without a choice, the window lists the customers and
    // reads the records again (where its activation does); what was typed stays.
    void aPickerClosedKeepsTheTypedBoxes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("listsAgain");
        QTest::addColumn<bool>("printedFirst");
        QVERIFY2(!windowsWithAPickerAndAList().isEmpty(), "the windows were not found");
        for (const auto &[form, listsAgain] : windowsWithAPickerAndAList()) {
            QTest::newRow(qPrintable(form)) << form << listsAgain << false;
            QTest::newRow(qPrintable(form + QStringLiteral(" printed once before"))) << form << listsAgain << true;
        }
    }
    void aPickerClosedKeepsTheTypedBoxes()
    {
        QFETCH(QString, form);
        QFETCH(bool, listsAgain);
        QFETCH(bool, printedFirst);
        open(form);
        typeEveryBox(*w);
        const QStringList boxes = shownBoxes(*w, true);
        // A print may write the form of an amount into its box (宅急送(代收)'s "¥").
        if (printedFirst)
            QVERIFY(!printedWithoutBorder().isEmpty());
        const QHash<QString, QString> typed = textsOf(*w, boxes);
        // Meanwhile the first customer of the window's list moved.
        const QString moved = QStringLiteral("南京路 200 号");
        QVERIFY(moveCustomer(folder(), lookupOf(*w).spec().database, moved));

        closePickerUnpicked();
        const QHash<QString, QString> back = textsOf(*w, boxes);
        QVERIFY2(back == typed, qPrintable(differences(typed, back)));
        QAbstractItemModel *list = gridOf(*w)->model();
        QStringList addresses;
        for (int row = 0; row < list->rowCount(); ++row)
            addresses << list->index(row, 1).data().toString();
        QCOMPARE(addresses.contains(moved), listsAgain);
    }

    // A print ends nothing of what was typed: printed, printed again, the next
    // activations keep the typed box; only typing over it changes it.
    void aPrintKeepsWhatWasTyped()
    {
        open(QStringLiteral("stkd"));
        const QString phone = QStringLiteral("Text9"); // the sender's phone line
        type(*w, phone, QStringLiteral("123"));
        closePickerUnpicked();
        QCOMPARE(text(phone), QStringLiteral("123"));
        QVERIFY(!printOnce().isEmpty());
        closePickerUnpicked();
        QCOMPARE(text(phone), QStringLiteral("123"));
        QVERIFY(!printOnce().isEmpty());
        roundTripItemPicker();
        QCOMPARE(text(phone), QStringLiteral("123"));
        type(*w, phone, QStringLiteral("456"));
        closePickerUnpicked();
        QCOMPARE(text(phone), QStringLiteral("456"));
    }

    // Another customer chosen fills anew the boxes typed into that it writes: the
    // activation after it (which, in some windows, reads that customer again, moved
    // meanwhile by another program) shows them as it shows them for a waybill nobody
    // typed into, never what they held before the activation.
    void aChosenCustomerFillsTypedBoxesAnew_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("printedFirst");
        QVERIFY2(!windowsWithAPickerAndAList().isEmpty(), "the windows were not found");
        for (const auto &window : windowsWithAPickerAndAList()) {
            QTest::newRow(qPrintable(window.first)) << window.first << false;
            QTest::newRow(qPrintable(window.first + QStringLiteral(" printed once before"))) << window.first << true;
        }
    }
    void aChosenCustomerFillsTypedBoxesAnew()
    {
        QFETCH(QString, form);
        QFETCH(bool, printedFirst);
        // The second customer chosen, then moved by another program: the window
        // where nothing was typed.
        open(form);
        const QStringList boxes = shownBoxes(*w, true);
        const DbFile file = lookupOf(*w).spec().database;
        const QAbstractItemModel *list = gridOf(*w)->model();
        const QString name = list->index(1, 0).data().toString();
        const QString address = list->index(1, 1).data().toString();
        const QString moved = QStringLiteral("南京路 200 号");
        gridOf(*w)->clickRow(1);
        QVERIFY(moveCustomer(folder(), file, moved, name));
        closePickerUnpicked();
        const QHash<QString, QString> untyped = textsOf(*w, boxes);
        QVERIFY(moveCustomer(folder(), file, address, name));

        w.reset();
        open(form);
        typeEveryBox(*w);
        if (printedFirst)
            QVERIFY(!printedWithoutBorder().isEmpty());
        const QHash<QString, QString> typed = textsOf(*w, boxes);
        gridOf(*w)->clickRow(1);
        QStringList filled;
        for (const QString &b : boxes)
            if (text(b) != typed.value(b))
                filled << b;
        if (filled.isEmpty())
            QSKIP("the customer fills no box the user can type into");
        QVERIFY(moveCustomer(folder(), file, moved, name));
        closePickerUnpicked();
        const QHash<QString, QString> back = textsOf(*w, filled);
        QHash<QString, QString> expected;
        for (const QString &b : std::as_const(filled))
            expected.insert(b, untyped.value(b));
        QVERIFY2(back == expected, qPrintable(differences(expected, back)));
    }
};

QTEST_MAIN(TestDetourKeepsTyping)
#include "test_detour_keeps_typing.moc"
