#pragma once
#include "printing/printfield.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

class QLineEdit;

namespace mq {

// What the form around a box says about it, for naming a printed item as the user
// reads the form (CarrierWindow::printedItemNames). Every answer comes from the
// labels that stand on the box's own page.
namespace itemnames {

// A caption that counts one unit of a date or an amount ("年", "月", "日", "时",
// "万", "仟", "元", "角"): it follows the box it names.
bool isUnitCaption(const QString &caption);

// A label's caption as a name: without the blanks and colons that align it and the
// brackets around it ("(大写)" -> "大写"); a blank between two Latin words stays
// ("Contact Name:" -> "Contact Name").
QString captionAsName(const QString &caption);

// Whether a label with `caption` stands beside `box` on its line and shows with
// it: a label the window hides there (a caption moved away) names nothing.
bool captionShownBeside(const QLineEdit &box, const QString &caption);

// The unit caption of the label that stands right after `box` on its line; empty
// where the label there (or none) is no unit.
QString unitAfter(const QLineEdit &box);

// The caption that heads the line of `box` apart from its units: the nearest label
// to its left on the line that is no unit, else the first such label after it
// ("(大写)" after a row of capital digits); empty where the line has none.
QString lineCaption(const QLineEdit &box);

// The caption of the nearest label standing above `box` over its width (a
// heading over a box without a label beside it); empty where none does. A heading
// that names two things ("内件品名及数量") over two boxes, one under the other,
// names each box by its part: the upper "内件品名", the lower "数量".
QString labelAbove(const QLineEdit &box);

// Which party's half of the form `box` stands in: the nearest label above or to its
// left that names a party ("寄件人姓名", "收件地址", "收件人"); prompts ("请输入…")
// name none.
enum class PlaceSide { None, Sender, Recipient };
PlaceSide sideByPlace(const QLineEdit &box);

// Whether `name` says its party itself ("寄件公司", "收件人姓名", "发货人"), so that
// no "寄件人 " or "收件人 " goes before it.
bool saysItsSide(const QString &name);

// The names of one print table made distinct: where several items share a name,
// each takes its more specific name (`specific[i]`, where that is given and not
// shared); items still alike are told apart by their place: a row of digits by
// "第 N 位" (after a blank where the name ends in a Latin letter or digit:
// "Postcode 第 1 位"), the same mark in a few places by "（第 N 处）".
void makeDistinct(QStringList &names, const QStringList &specific);

// A name without the counter makeDistinct() gave it ("寄件人 邮编第 2 位" ->
// "寄件人 邮编"); a name without one as it stands.
QString withoutCounter(const QString &name);

// The one item of `table` that the layout key `key` moves, as the key of its left
// edge (`across`) or of its top; nullopt where the key moves none or several (a
// column of boxes, a row of digits).
struct MovedItem {
    std::size_t index;
    bool across;
};
std::optional<MovedItem> itemMovedBy(std::span<const PrintField> table, const char *key);

// The axis of an offset in messages: "左右" across, else "上下".
QString axisWord(bool across);

// A stored offset as the messages about stored values name it: what it moves and
// its axis ("寄件人姓名 左右").
QString offsetName(const QString &moved, bool across);

// The name of the stored value of `key` where it moves one item of `table` alone:
// that item's name (`names`, one per item in table order, as the question before a
// print names them) and its axis; where it moves a row of digits, the name they
// share without their counter and its axis, or "间隔" for the spacing between
// them ("寄件人 邮政编码 间隔"); empty where it moves none, or several of other
// names. The same box thus has one name in the question, in the message about
// stored values and in the note about another copy's save.
QString movedItemValueName(std::span<const PrintField> table, const QStringList &names, const char *key);

// A stored setting that moves nothing the window prints, named as that, never as
// a box: "不移动打印内容的设置“收件人 移动电话 上下”" (`editorName`: its box on the
// settings tab).
QString settingMovingNothing(const QString &editorName);

} // namespace itemnames

} // namespace mq
