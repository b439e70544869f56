#pragma once
#include "printing/printfield.h"
#include "waybill/core/ticks.h"
#include <QString>
#include <QStringList>
#include <span>

namespace mq {

class CarrierLayout;
class FormWindow;
struct CarrierSpec;

// The items of a carrier window's print table as messages name them to the user
// (CarrierWindow::printedItemNames), read from the window as it stands: its
// offset editor (none: nullptr), its tick handlers and its carrier's fill, roles
// and stated names.
class PrintedNames {
public:
    PrintedNames(const FormWindow &window, const CarrierSpec &carrier, const CarrierLayout *layout,
                 std::span<const TickHandler> ticks)
        : window_(window), carrier_(carrier), layout_(layout), ticks_(ticks)
    {
    }

    // One name per item in table order (empty where nothing names it): where a
    // unit caption follows its box ("年", "万"), that unit within its line
    // ("时间（年）"); else the caption the form shows beside its box; else the
    // offset editor's row of the one of its keys that moves it alone, the option
    // that marks it, a heading over it or what fills it; with its side ("寄件人
    // 公司名称") where the name does not say it. No two items share a name: the
    // editor's row, then its place in the row, tells apart two boxes with one
    // caption; a counter only where two boxes are alike even so.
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
    // The editor's row of `key`; empty without an editor.
    QString editorRow(const char *key) const;

    const FormWindow &window_;
    const CarrierSpec &carrier_;
    const CarrierLayout *layout_;
    std::span<const TickHandler> ticks_;
};

} // namespace mq
