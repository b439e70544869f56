#pragma once
#include "printing/printfield.h"
#include "waybill/core/ticks.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

namespace mq {

class FormWindow;
struct CarrierSpec;

// The items of a carrier window's print table as messages name them to the user
// (CarrierWindow::printedItemNames), read from the window as it stands: the
// rows of its offset editor, its tick handlers and its carrier's fill, roles and
// stated names.
class PrintedNames {
public:
    // The offset editor's row of a layout key, without the blanks that align it
    // (empty for nullptr, a key without an editor box, or a window without an editor).
    using RowOfKey = std::function<QString(const char *key)>;

    PrintedNames(const FormWindow &window, const CarrierSpec &carrier, RowOfKey rowOf,
                 std::span<const TickHandler> ticks)
        : window_(window), carrier_(carrier), rowOf_(std::move(rowOf)), ticks_(ticks)
    {
    }

    // One name per item in table order (empty where nothing names it): where a
    // unit caption follows its box ("年", "万"), that unit within its line
    // ("时间（年）"); else the caption the form shows beside its box; else the
    // check box or option that marks it, the offset editor's row of the one of its
    // keys that moves it alone, a heading over it or what fills it; with its side
    // ("寄件人 公司名称") where the name does not say it. No two items share a name:
    // the editor's row tells apart two boxes with one caption (the box whose row is
    // another word for the caption, "联系电话" beside "电话", keeps the caption);
    // a counter only where two boxes are alike even so.
    QStringList of(std::span<const PrintField> table) const;

private:
    // One item's name as above, before the names are made distinct; `specific`
    // receives the editor's row where the caption beside its box names it.
    QString itemName(const PrintField &field, std::span<const PrintField> table, QString *specific) const;
    // "寄件人 " or "收件人 " for a box by what fills it, by the half of the form it
    // stands in and by its role; each empty where that says none.
    struct SideBy {
        QString fill, place, role;
    };
    SideBy sideOf(const char *box) const;
    // The editor's row of `key`; empty without one.
    QString editorRow(const char *key) const;

    const FormWindow &window_;
    const CarrierSpec &carrier_;
    RowOfKey rowOf_;
    std::span<const TickHandler> ticks_;
};

} // namespace mq
