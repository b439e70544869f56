#pragma once
#include "printing/layoutspec.h"
#include "printing/printfield.h"
#include <QString>
#include <QStringList>
#include <span>

namespace mq::itemnames {

// The printed item a row of the offset editor stands for, by its name as the
// question before a print gives it (`names`, one per item of `table` in table
// order): the one item every offset of the row moves, where a row's offsets
// also move items of other rows (one top edge for a whole line); among several,
// the one of the row's party (by its caption, the rows above it, its side's
// heading), then the one its caption names ("联系电话" for "电话"); a row of
// digits by the name they share without their counter ("寄件人 邮编"). An item
// that another row moves alone is that row's, and two rows never name one
// item. Empty where the row stands for none (the date row, a row that moves
// nothing).
QString rowItemName(std::span<const PrintField> table, const QStringList &names, const LayoutSpec &layout, Side side,
                    int row);

// A layout key's value as the message about stored values and the note about
// another copy's save name it: an offset of the editor by the item its row
// stands for, where it moves that item, and its axis ("寄件地址 上下"); else a
// key that moves one item alone by that item (movedItemValueName); else an
// offset of the recipient's side by its row after the recipient's side word,
// where the row does not say its party and the sender's side has no row of that
// name
// ("收件人 移动电话 上下"). Empty where none of these names
// it (the editor's own row and column then do).
QString offsetValueName(std::span<const PrintField> table, const QStringList &names, const LayoutSpec &layout,
                        const LayoutKey &key);

} // namespace mq::itemnames
