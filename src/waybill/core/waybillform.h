#pragma once
#include "waybill/core/carrierwindow.h"
#include "waybill/core/waybillspec.h"
#include <vector>

namespace mq {

class CopiesBox;

// The carrier waybill window that most carriers share: the sender from the first
// sender record, the recipient from a customer found in the list, by a search or
// through the pickers; the sender-block and signature switches; per-field offsets
// (and font sizes) in the window's layout file; printing every field of its print
// table. A carrier is a WaybillSpec: its tables and the few ways it differs.
class WaybillForm : public CarrierWindow {
    Q_OBJECT
public:
    WaybillForm(Platform &platform, const WaybillSpec &spec, QWidget *parent = nullptr);

    // The records a window of this kind reads: the main database's, its print
    // adjustment where the table uses it (WaybillSpec::usesPrintAdjustment).
    static constexpr CarrierRecords records(const WaybillSpec &spec)
    {
        return {.database = DbFile::Main, .adjustment = spec.usesPrintAdjustment};
    }
    template <class W>
    static CarrierRecords recordsOf()
    {
        return records(W::waybill());
    }

    // The waybill tab page and the settings tab page, for the controls of a tab table.
    static constexpr const char *waybillPage = kWaybillTabPage;
    static constexpr const char *settingsPage = kWaybillSettingsPage;

    const WaybillSpec &spec() const { return spec_; }

    // The window's own buttons.
    void enterRecipientByHand();
    bool recipientTypedByHand() const { return handEntry_; }
    void clearBoxes(const ClearButton &clear);

    // The print table on one page of the open job, or the window's own print (WaybillSpec::print).
    void printWaybill() override;
    // The copies box of a window with one (WaybillSpec::copies), else nullptr.
    const CopiesBox *copies() const { return copies_; }

protected:
    void makeRecipient(CustomerLookup::Reason why) override;
    void activateAfterList() override;
    void activateLast() override;

private:
    static SenderBlockSpec senderBlockSpec(const WaybillSpec &spec);
    QString phoneSeparator(CustomerLookup::Reason why) const;
    void buildControls();
    void wireHandlers();
    void fillFromRecords();
    void splitRecipientAddress();
    void deriveRecipientLines(const QString &phoneSeparator);
    void showBlockSizes();

    const WaybillSpec &spec_;
    // The spec's ticks and the SMS tick, with the SMS tick's steps.
    std::vector<TickStep> smsTicked_, smsUnticked_;
    std::vector<TickHandler> ticks_;
    bool handEntry_ = false; // a recipient typed after "临时录入", until a customer is chosen
    CopiesBox *copies_ = nullptr; // owned by its box
};

} // namespace mq
