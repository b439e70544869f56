#pragma once
#include "printing/pagepolicy.h"
#include "printing/printfield.h"
#include "waybill/core/offpagequestion.h"
#include <QStringList>
#include <optional>
#include <span>

namespace mq {

class FormWindow;
struct FontBlock;

// Each item of `placed` named by `names` (one per item of its print table, in
// table order; empty: its own name stays), as every message names it.
void nameItems(std::span<PlacedText> placed, const QStringList &names);

// The one print path of a carrier window (CarrierWindow::printPage).
class CarrierPrint {
public:
    explicit CarrierPrint(FormWindow &window) : window_(window) {}

    // The page as the policy asks, every field of the table at its place (moved by
    // the overall boxes and its keys, at its block's size), each item named by
    // `names` (one per item of the table, empty: its own) and checked first (with
    // items off it told, `place` where the window moves the whole page), the page
    // and document ended as the policy says; the window then knows it printed.
    void printPage(std::span<const PrintField> table, const QStringList &names,
                   const std::optional<PageMovePlace> &place, const char *overallX, const char *overallY,
                   std::span<const FontBlock> blocks, const PagePolicy &page);
    // A box printPage prints as an amount: as the one number rule reads it, in the
    // written form of a number (insuredAmountPrinted), whatever form it was typed
    // in; the box keeps what was typed. nullptr: none.
    void printAsAmount(const char *box) { amountBox_ = box; }

private:
    FormWindow &window_;
    const char *amountBox_ = nullptr;
};

} // namespace mq
