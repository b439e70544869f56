#include "waybill/core/rowitemname.h"
#include "waybill/core/itemnames.h"
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace mq::itemnames {

namespace {

enum class Party { None, Sender, Recipient };

// The party words say: "收件…", "收货人" the recipient; "寄件…", "发件…",
// "托运人", "发货人" the sender; both or neither none.
Party partyOf(const QString &words)
{
    const auto says = [&](std::initializer_list<const char *> list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const char *w) { return words.contains(QString::fromUtf8(w)); });
    };
    const bool recipient = says({"收件", "收货人"});
    const bool sender = says({"寄件", "发件", "托运人", "发货人"});
    return sender == recipient ? Party::None : sender ? Party::Sender : Party::Recipient;
}

QString bare(QString s)
{
    return s.remove(QLatin1Char(' '));
}

// An offset of the editor that moves along one axis.
bool isEditorOffset(const LayoutKey &k)
{
    return k.editor && k.kind == KeyKind::Offset && (k.column == Column::LeftRight || k.column == Column::UpDown);
}

// The items of `table` that `key` moves, in table order.
std::vector<std::size_t> movedBy(std::span<const PrintField> table, const char *key)
{
    std::vector<std::size_t> moved;
    for (std::size_t i = 0; i < table.size(); ++i)
        if ((table[i].xKey && qstrcmp(table[i].xKey, key) == 0) || (table[i].yKey && qstrcmp(table[i].yKey, key) == 0))
            moved.push_back(i);
    return moved;
}

const QStringList &rowsOf(const LayoutSpec &layout, Side side)
{
    return side == Side::Sender ? layout.senderRows : layout.recipientRows;
}

// The party a row stands for: its caption's, else the nearest row above that
// names one, else its side's heading's, else its side's.
Party partyOfRow(const LayoutSpec &layout, Side side, int row)
{
    const QStringList &rows = rowsOf(layout, side);
    for (int r = std::min<int>(row, int(rows.size()) - 1); r >= 0; --r)
        if (const Party p = partyOf(bare(rows[r])); p != Party::None)
            return p;
    const EditorSide &s = side == Side::Sender ? layout.senderSide : layout.recipientSide;
    if (const Party p = partyOf(bare(s.heading)); p != Party::None)
        return p;
    return side == Side::Sender ? Party::Sender : Party::Recipient;
}

// A name without the side word the question puts before it ("收件人 电话" ->
// "电话").
QString withoutSide(const QString &name)
{
    for (const char *side : {"寄件人 ", "收件人 "})
        if (name.startsWith(QString::fromUtf8(side)))
            return name.mid(QString::fromUtf8(side).size());
    return name;
}

// How well a row's caption names an item: 2 as its name, 1 as part of it or it
// as part of the caption with the party before it ("姓名" for "收件人"), 0 not.
int captionMatch(const QString &caption, Party party, const QString &name)
{
    const QString own = withoutSide(name);
    if (own == caption || name == caption)
        return 2;
    QStringList withParty;
    if (party == Party::Recipient)
        withParty << QStringLiteral("收件人") + caption;
    if (party == Party::Sender)
        withParty << QStringLiteral("寄件人") + caption << QStringLiteral("发件人") + caption;
    const bool inParty =
        std::any_of(withParty.begin(), withParty.end(), [&](const QString &w) { return w.contains(name); });
    return caption.contains(own) || own.contains(caption) || inParty ? 1 : 0;
}

using RowKey = std::pair<Side, int>;

// The name of the row's item before the rows are compared (a row of digits: the
// name the digits share); empty where the row stands for none.
QString rowCandidate(std::span<const PrintField> table, const QStringList &names, const LayoutSpec &layout,
                     const RowKey &row, const std::map<std::size_t, std::set<RowKey>> &owners)
{
    std::optional<std::set<std::size_t>> common;
    for (const LayoutKey &k : layout.keys) {
        if (!isEditorOffset(k) || k.side != row.first || k.row != row.second)
            continue;
        const std::vector<std::size_t> moved = movedBy(table, k.key);
        if (moved.empty())
            continue;
        std::set<std::size_t> these(moved.begin(), moved.end());
        if (common) {
            std::set<std::size_t> both;
            std::set_intersection(common->begin(), common->end(), these.begin(), these.end(),
                                  std::inserter(both, both.begin()));
            common = both;
        } else {
            common = these;
        }
    }
    if (!common)
        return {};
    // An item another row moves alone is that row's.
    std::vector<std::size_t> items;
    for (std::size_t i : *common) {
        const auto owner = owners.find(i);
        if (owner == owners.end() || owner->second.count(row))
            items.push_back(i);
    }
    // Narrowed, where that leaves any: to the row's party, then to what its
    // caption names best.
    const auto narrow = [&](auto keep) {
        std::vector<std::size_t> kept;
        std::copy_if(items.begin(), items.end(), std::back_inserter(kept), keep);
        if (!kept.empty())
            items = kept;
    };
    const Party party = partyOfRow(layout, row.first, row.second);
    if (items.size() > 1)
        narrow([&](std::size_t i) { return partyOf(names.value(qsizetype(i))) == party; });
    const QString caption = bare(rowsOf(layout, row.first).value(row.second));
    if (items.size() > 1) {
        int best = 0;
        for (std::size_t i : items)
            best = std::max(best, captionMatch(caption, party, names.value(qsizetype(i))));
        if (best > 0)
            narrow([&](std::size_t i) { return captionMatch(caption, party, names.value(qsizetype(i))) == best; });
    }
    if (items.empty())
        return {};
    // One item, or a row of digits: the name they share without their counter.
    const QString first = withoutCounter(names.value(qsizetype(items.front())));
    const bool alike = std::all_of(items.begin(), items.end(),
                                   [&](std::size_t i) { return withoutCounter(names.value(qsizetype(i))) == first; });
    if (items.size() == 1)
        return names.value(qsizetype(items.front()));
    return alike ? first : QString();
}

} // namespace

QString rowItemName(std::span<const PrintField> table, const QStringList &names, const LayoutSpec &layout, Side side,
                    int row)
{
    // Which rows move each item alone.
    std::map<std::size_t, std::set<RowKey>> owners;
    std::set<RowKey> rows;
    for (const LayoutKey &k : layout.keys) {
        if (!isEditorOffset(k))
            continue;
        rows.insert({k.side, k.row});
        if (const std::optional<MovedItem> alone = itemMovedBy(table, k.key))
            owners[alone->index].insert({k.side, k.row});
    }
    const QString name = rowCandidate(table, names, layout, {side, row}, owners);
    if (name.isEmpty())
        return {};
    // Two rows never take one name.
    for (const RowKey &other : rows)
        if (other != RowKey{side, row} && rowCandidate(table, names, layout, other, owners) == name)
            return {};
    return name;
}

QString offsetValueName(std::span<const PrintField> table, const QStringList &names, const LayoutSpec &layout,
                        const LayoutKey &key)
{
    // The axis by what the key moves, whatever column of the editor it stands in.
    if (const std::vector<std::size_t> moved =
            isEditorOffset(key) ? movedBy(table, key.key) : std::vector<std::size_t>{};
        !moved.empty())
        if (const QString item = rowItemName(table, names, layout, key.side, key.row); !item.isEmpty())
            return offsetName(item, table[moved.front()].xKey && qstrcmp(table[moved.front()].xKey, key.key) == 0);
    if (const QString moved = movedItemValueName(table, names, key.key); !moved.isEmpty())
        return moved;
    // A row both sides have is named with its side's heading by the editor itself.
    const QString row = bare(rowsOf(layout, key.side).value(key.row));
    const bool sendersToo = std::any_of(layout.senderRows.begin(), layout.senderRows.end(),
                                        [&](const QString &r) { return bare(r) == row; });
    if (isEditorOffset(key) && key.side == Side::Recipient && !row.isEmpty() && !sendersToo &&
        partyOf(row) == Party::None)
        return offsetName(QStringLiteral("收件人 ") + row, key.column == Column::LeftRight);
    return {};
}

} // namespace mq::itemnames
