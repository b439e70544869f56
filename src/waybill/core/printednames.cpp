#include "waybill/core/printednames.h"
#include "ui/formwindow.h"
#include "waybill/core/carrierspec.h"
#include "waybill/core/itemnames.h"
#include "printing/textrules.h"
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <vector>

namespace mq {

namespace {

// What a sender or customer field holds, in the records' words: a name only for a
// box the form shows no caption for.
QString recordFieldName(const char *field)
{
    static const struct {
        const char *field;
        const char *name;
    } kNames[] = {{"gsmc", "单位名称"}, {"lxr", "姓名"},   {"dzh", "地址"}, {"dhqh", "区号"}, {"dh", "电话"},
                  {"sj", "手机"},       {"sheng", "省"}, {"shi", "市"},    {"chzh", "传真"}, {"dzyj", "电子邮件"}};
    for (const auto &n : kNames)
        if (qstrcmp(n.field, field) == 0)
            return QString::fromUtf8(n.name);
    if (qstrncmp(field, "yb", 2) == 0)
        return QStringLiteral("邮编");
    return {};
}

} // namespace

QString PrintedNames::editorRow(const char *key) const
{
    return key && rowOf_ ? rowOf_(key) : QString();
}

QString PrintedNames::itemName(const PrintField &field, std::span<const PrintField> table, QString *specific) const
{
    const auto is = [&](const char *box) { return box && qstrcmp(box, field.box) == 0; };
    const CarrierRoles &r = carrier_.roles;
    const QString boxName = QString::fromLatin1(field.box);
    const QLineEdit *b = window_.box(boxName);
    // The caption beside the box, as the user sees it: the second address line
    // stands under the first, and a label on the line it overlaps names another
    // box; a label the window hides there is none.
    QString label = is(r.recipientAddressLine2) ? QString() : window_.labelBeside(boxName);
    if (b && !itemnames::captionShownBeside(*b, label))
        label.clear();
    // The editor's row of the key that moves this item alone: a key shared with
    // other items (one left edge for a column of boxes) names their row, not this
    // item.
    const auto alone = [&](const char *key) { return itemnames::itemMovedBy(table, key) ? key : nullptr; };
    const char *key = alone(field.yKey) ? field.yKey : alone(field.xKey);
    const QString row = editorRow(key);
    QString name;
    // Without a row of its own, a box that a unit caption ("年", "万") follows is
    // named by it, within the caption of its line or the row of its shared key.
    if (const QString unit = b && row.isEmpty() ? itemnames::unitAfter(*b) : QString(); !unit.isEmpty()) {
        QString line = editorRow(field.yKey);
        if (line.isEmpty())
            line = editorRow(field.xKey);
        if (line.isEmpty())
            line = itemnames::lineCaption(*b);
        name = line.isEmpty() ? unit : line + QStringLiteral("（") + unit + QStringLiteral("）");
    }
    // Else the caption the form shows beside it; the editor's row where it shows
    // none, or to tell it from another box with that caption ("电话" beside the
    // phone and beside the mobile: "联系电话", "手机").
    if (name.isEmpty() && !itemnames::isUnitCaption(label))
        name = label;
    // A tick mark's box is marked by a check box or option ("月结"), not by one
    // that blanks it.
    QString mark;
    for (const TickHandler &h : ticks_)
        for (const TickStep &s : h.onTicked)
            if (mark.isEmpty() && s.op == TickOp::Mark && is(s.target) && !trimBlanks(s.text).isEmpty())
                mark = window_.text(QString::fromLatin1(h.control)).remove(QLatin1Char('&')).remove(QLatin1Char(' '));
    // Two boxes beside one caption: a mark by what marks it ("月结" beside
    // "付款方式"), another box by its row, where that row is no other word for the
    // caption ("联系电话" beside "电话" names the box the caption names).
    if (name.isEmpty())
        name = row;
    else if (specific && !mark.isEmpty())
        *specific = mark;
    else if (specific && !row.isEmpty() && !row.contains(name))
        *specific = row;
    // A mark without a caption or row: by what marks it.
    if (name.isEmpty() && !mark.isEmpty())
        return mark;
    // A work box the window fills itself: by what it holds; else by a heading over it.
    if (name.isEmpty() && is(r.origin))
        name = QStringLiteral("始发地");
    if (name.isEmpty() && is(r.destination))
        name = QStringLiteral("目的地");
    if (name.isEmpty() && is(r.recipientAddressLine2))
        name = QStringLiteral("地址（第二行）");
    if (name.isEmpty() && b)
        name = itemnames::labelAbove(*b);
    // A box the form shows no caption for: by the record's word for what fills it.
    if (name.isEmpty())
        for (const FillEntry &e : carrier_.fill)
            if (is(e.box))
                name = recordFieldName(e.field);
    // Words the page prints as they stand (a hidden label): by those words.
    if (const auto *words = qobject_cast<const QLabel *>(window_.control(boxName)); name.isEmpty() && words)
        name = QStringLiteral("固定文字（%1）").arg(itemnames::captionAsName(words->text()));
    return name;
}

PrintedNames::SideBy PrintedNames::sideOf(const char *boxName) const
{
    // The side from where the box is filled, where it stands on the form (the
    // sender's half or the recipient's), and which line it is.
    const auto is = [&](const char *box) { return box && qstrcmp(box, boxName) == 0; };
    const QString sender = QStringLiteral("寄件人 "), recipient = QStringLiteral("收件人 ");
    SideBy side;
    for (const FillEntry &e : carrier_.fill)
        if (is(e.box) && e.source != Source::Adjustment)
            side.fill = e.source == Source::Sender ? sender : recipient;
    if (const QLineEdit *b = window_.box(QString::fromLatin1(boxName))) {
        const itemnames::PlaceSide place = itemnames::sideByPlace(*b);
        side.place = place == itemnames::PlaceSide::Sender      ? sender
                     : place == itemnames::PlaceSide::Recipient ? recipient
                                                                : QString();
    }
    const CarrierRoles &r = carrier_.roles;
    if (is(r.senderPhone) || is(r.origin) || is(r.senderFax))
        side.role = sender;
    if (is(r.recipientPhone) || is(r.recipientAddress) || is(r.recipientAddressLine2) || is(r.recipientMobile) ||
        is(r.destination) || is(r.recipientFax))
        side.role = recipient;
    return side;
}

QStringList PrintedNames::of(std::span<const PrintField> table) const
{
    QStringList names, specific;
    std::vector<SideBy> sides;
    for (const PrintField &f : table) {
        QString more;
        names << itemName(f, table, &more);
        specific << more;
        sides.push_back(sideOf(f.box));
    }
    // Where the form stands a field in both halves ("电话" and "电话号码"), each
    // takes the side of its half; what fills a box says its side first, its role
    // last.
    const auto inBothHalves = [&](qsizetype i) {
        for (qsizetype j = 0; j < names.size(); ++j)
            if (!sides[j].place.isEmpty() && sides[j].place != sides[i].place && !names[j].isEmpty() &&
                !itemnames::saysItsSide(names[j]) && (names[j].contains(names[i]) || names[i].contains(names[j])))
                return true;
        return false;
    };
    QStringList side;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const SideBy &s = sides[i];
        side << (!s.fill.isEmpty() ? s.fill : !s.place.isEmpty() && inBothHalves(i) ? s.place : s.role);
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto sided = [&](const QString &n) { return n.isEmpty() || itemnames::saysItsSide(n) ? n : side[i] + n; };
        specific[i] = sided(specific[i]);
        names[i] = sided(names[i]);
    }
    // A name the carrier states is the name, as it stands.
    for (qsizetype i = 0; i < names.size(); ++i)
        for (const BoxName &n : carrier_.names)
            if (qstrcmp(n.box, table[std::size_t(i)].box) == 0)
                names[i] = specific[i] = n.name;
    itemnames::makeDistinct(names, specific);
    return names;
}

} // namespace mq
