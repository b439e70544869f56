#include "support/windows/carrierwindows.h"
#include "support/windows/pickers.h"
#include "support/windows/windowfixture.h"
#include "ui/pickerhost.h"
#include "waybill/core/carrierwindow.h"
#include "waybill/core/customerlookup.h"
#include <QDateTime>
#include <QLineEdit>

using namespace mq;
using namespace mq::test;

namespace {

// The date parts of a window (year, month, day, hour; empty where it has none):
// the waybill's and the signature's.
using DateBoxes = std::array<QString, 4>;

QList<DateBoxes> dateBoxesOf(const CarrierWindow &w)
{
    const CarrierRoles &r = w.roles();
    QList<DateBoxes> groups;
    for (const std::array<const char *, 4> &names :
         {std::array<const char *, 4>{r.year, r.month, r.day, r.hour}, w.signatureTime()}) {
        DateBoxes group;
        bool any = false;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i]) {
                group[i] = QString::fromLatin1(names[i]);
                any = true;
            }
        if (any)
            groups << group;
    }
    return groups;
}

// What the boxes of `group` hold.
QStringList textsOf(FormWindow &w, const DateBoxes &group)
{
    QStringList texts;
    for (const QString &b : group)
        if (!b.isEmpty())
            texts << w.text(b);
    return texts;
}

// What the clock at `t` writes into the boxes of `group`.
QStringList clockTexts(const QDateTime &t, const DateBoxes &group)
{
    const int parts[] = {t.date().year(), t.date().month(), t.date().day(), t.time().hour()};
    QStringList texts;
    for (std::size_t i = 0; i < group.size(); ++i)
        if (!group[i].isEmpty())
            texts << QString::number(parts[i]);
    return texts;
}

const QDateTime kBeforeMidnight(QDate(2026, 12, 30), QTime(23, 59, 15));
const QDateTime kAfterMidnight(QDate(2026, 12, 31), QTime(0, 0, 30));
const QDateTime kBeforeTheYearEnd(QDate(2026, 12, 31), QTime(23, 59, 15));
const QDateTime kAfterTheYearEnd(QDate(2027, 1, 1), QTime(0, 0, 30));

const QString kCityTyped = QStringLiteral("XQ9");

} // namespace

// What an activation (a picker closed, an item picked) leaves of what the user
// typed: a box copied from a typed one is not typed, and the parts of a date are
// one value.
class TestActivationKeepsValues : public WindowTest {
    Q_OBJECT

private:
    // The window's activation after a picker: the customer picker closed without a
    // choice, else the item picker confirming an item.
    void activateAgain()
    {
        const char *pick = lookupOf(*w).spec().pickButton;
        if (pick && w->button(QString::fromLatin1(pick))->isEnabled())
            roundTrip(cancelPicker(), QString::fromLatin1(pick));
        else
            roundTripItemPicker();
    }

private slots:
    // 大田快递 copies the sender's city line into the recipient's as it changes; the
    // copy is no typing: an activation gives the recipient back its own line unless
    // the user typed into that line, and a customer chosen fills it anew.
    void theCopiedCityLineIsNotTyped_data()
    {
        QTest::addColumn<QString>("origin");      // typed into the sender's line (empty: nothing)
        QTest::addColumn<QString>("destination"); // typed into the recipient's, after the sender's
        QTest::addColumn<QString>("picked");      // the customer chosen in the picker (empty: none)
        QTest::addColumn<bool>("itemPicked");     // else the picker is closed without a choice
        QTest::addColumn<QString>("originAfter");
        QTest::addColumn<QString>("destinationAfter");
        const QString own = QStringLiteral("浙江杭州"), first = QStringLiteral("上海黄浦"),
                      second = QStringLiteral("北京海淀"), secondName = kCustomers[1].gsmc;
        QTest::newRow("origin typed, picker closed") << kCityTyped << "" << "" << false << kCityTyped << first;
        QTest::newRow("origin typed, item picked") << kCityTyped << "" << "" << true << kCityTyped << first;
        QTest::newRow("both typed, item picked")
            << kCityTyped << "QQ1" << "" << true << kCityTyped << QStringLiteral("QQ1");
        QTest::newRow("origin typed, customer picked") << "84" << "" << secondName << false << "84" << second;
        QTest::newRow("destination typed, customer picked") << "" << "84" << secondName << false << own << second;
        QTest::newRow("nothing typed, customer picked") << "" << "" << secondName << false << own << second;
    }
    void theCopiedCityLineIsNotTyped()
    {
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(QString, picked);
        QFETCH(bool, itemPicked);
        QFETCH(QString, originAfter);
        QFETCH(QString, destinationAfter);
        open(QStringLiteral("dtkd"));
        const QString from = QStringLiteral("Text24"), to = QStringLiteral("Text27");
        if (!origin.isEmpty()) {
            type(*w, from, origin);
            QCOMPARE(text(to), origin); // the copy, at once
        }
        if (!destination.isEmpty())
            type(*w, to, destination);
        if (!picked.isEmpty())
            roundTrip(confirmCompany(picked), QStringLiteral("Command2"));
        else if (itemPicked)
            roundTripItemPicker();
        else
            roundTrip(cancelPicker(), QStringLiteral("Command2"));
        QCOMPARE(text(from), originAfter);
        QCOMPARE(text(to), destinationAfter);
        const QList<PrintRecord> printed = printOnce();
        QCOMPARE(printedAt(*w, printed, from), originAfter);
        QCOMPARE(printedAt(*w, printed, to), destinationAfter);
        // The next activation holds the same waybill.
        activateAgain();
        QCOMPARE(text(from), originAfter);
        QCOMPARE(text(to), destinationAfter);
    }

    // The date boxes of a window (year, month, day, hour) are one value: where any
    // of them was typed (even the value it showed), an activation keeps them all as
    // they stand; otherwise they all follow the clock, across midnight and across
    // the year end.
    void theDateIsOneValue_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("typedPart"); // -1: none
        QTest::addColumn<QDateTime>("before");
        QTest::addColumn<QDateTime>("after");
        TestPlatform probe;
        QVERIFY(seedWaybillRecords(probe));
        int windows = 0;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(probe, form);
            auto *carrier = dynamic_cast<CarrierWindow *>(win.get());
            if (!carrier || dateBoxesOf(*carrier).isEmpty())
                continue;
            ++windows;
            const QList<DateBoxes> groups = dateBoxesOf(*carrier);
            const auto hasPart = [&](int part) {
                return std::any_of(groups.cbegin(), groups.cend(),
                                   [&](const DateBoxes &g) { return !g[static_cast<std::size_t>(part)].isEmpty(); });
            };
            for (const auto &[name, part] : {std::pair{"nothing typed", -1}, {"day typed", 2}, {"hour typed", 3}}) {
                if (part >= 0 && !hasPart(part))
                    continue;
                QTest::addRow("%s %s, across midnight", qPrintable(form), name)
                    << form << part << kBeforeMidnight << kAfterMidnight;
                QTest::addRow("%s %s, across the year end", qPrintable(form), name)
                    << form << part << kBeforeTheYearEnd << kAfterTheYearEnd;
            }
        }
        PickerHost::discardKept();
        Database::closeAll();
        QVERIFY2(windows > 3, "the windows with a date were not found");
    }
    void theDateIsOneValue()
    {
        QFETCH(QString, form);
        QFETCH(int, typedPart);
        QFETCH(QDateTime, before);
        QFETCH(QDateTime, after);
        p->fixedClock().time = before;
        open(form);
        auto &carrier = dynamic_cast<CarrierWindow &>(*w);
        // The groups that show the clock (a signature switched off shows none).
        QList<DateBoxes> groups;
        for (const DateBoxes &g : dateBoxesOf(carrier))
            if (textsOf(*w, g) == clockTexts(before, g))
                groups << g;
        QVERIFY(!groups.isEmpty());
        QList<bool> typed;
        for (const DateBoxes &g : std::as_const(groups)) {
            const QString part = typedPart >= 0 ? g[static_cast<std::size_t>(typedPart)] : QString();
            typed << !part.isEmpty();
            if (!part.isEmpty()) {
                QVERIFY(editable(*w, part));
                type(*w, part, text(part)); // the value it shows, typed again
            }
        }
        p->fixedClock().time = after;
        activateAgain();
        for (qsizetype i = 0; i < groups.size(); ++i)
            QCOMPARE(textsOf(*w, groups[i]), clockTexts(typed[i] ? before : after, groups[i]));
        // And so after the next activation.
        activateAgain();
        for (qsizetype i = 0; i < groups.size(); ++i)
            QCOMPARE(textsOf(*w, groups[i]), clockTexts(typed[i] ? before : after, groups[i]));
    }
};

QTEST_MAIN(TestActivationKeepsValues)
#include "test_activation_keeps_values.moc"
