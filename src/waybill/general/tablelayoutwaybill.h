#pragma once
#include "records/view.h"
#include "ui/pagedetour.h"
#include "waybill/core/carrierwindow.h"
#include "waybill/general/tablelayouteditor.h"
#include "waybill/general/tablelayoutspec.h"
#include <QByteArray>
#include <deque>

namespace mq {

// The general-purpose waybill window: the sender from its sender row, the
// recipient from the customer lookup, every print position an offset of one row
// of a layout table, edited in millimetres on the second tab. A window of this
// kind is a TableLayoutSpec.
class TableLayoutWaybill : public CarrierWindow {
    Q_OBJECT
public:
    TableLayoutWaybill(Platform &platform, const TableLayoutSpec &spec, QWidget *parent = nullptr);

    // The records every window of this kind reads: the sender rows of the main database; no print adjustment (its layout row moves the print).
    static constexpr CarrierRecords kRecords{.database = DbFile::Main, .adjustment = false};
    template <class>
    static CarrierRecords recordsOf()
    {
        return kRecords;
    }

    const TableLayoutSpec &spec() const { return spec_; }
    TableLayoutEditor &editor() { return editor_; }

    // The sender, the customer and the layout row into their boxes.
    void fillFromRecords();

    // "打印(&P)" and "打印(不打印邮编)": one page on 15000 x 10000 twips, one job.
    void printWaybill() override;
    void printWaybillWithoutPostCodes();

    QStringList offsetBoxNames() const override;
    // The overall offset is the editor's "整体调整" row; the question opens the
    // editor's tab with its boxes open, and saving there comes back to the waybill.
    std::optional<PageMovePlace> pageMovePlace(std::span<const PrintField> table, const char *overallX,
                                               const char *overallY) override;
    // Escape: the editor open to change as its "取消(&C)" leaves it, and where the
    // print's question opened it, the waybill page comes back.
    void leaveOpenSetting() override;

protected:
    void makeRecipient(CustomerLookup::Reason why) override;
    void activateAfterList() override;

private:
    void buildControls();
    void wireHandlers();
    void printItems(std::span<const PrintField> table);
    void fillParty(const View &from, const PartyBoxes &boxes, const PhoneLine &phone);

    const TableLayoutSpec &spec_;
    View layoutRow_; // the window's row of its layout table
    TableLayoutEditor editor_;
    std::deque<QByteArray> names_;
    PageDetour detour_; // the waybill page, while the editor is open from a print's question
};

} // namespace mq
