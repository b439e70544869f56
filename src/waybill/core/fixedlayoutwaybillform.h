#pragma once
#include "waybill/core/carrierwindow.h"
#include "waybill/core/fixedlayoutspec.h"

namespace mq {

// A carrier waybill printed at fixed places: one page built from the window's
// control table; the sender from the first sender record (or the last, as the
// lookup says), the recipient from a customer found in the list, by a search or
// through the pickers (the lookup and the switches are those every carrier window
// shares); tick marks, the declared value in capitals, the printable-height hint;
// every field printed at its constant position moved only by the print adjustment.
// A carrier is a FixedLayoutSpec: its tables and the few ways it differs.
class FixedLayoutWaybillForm : public CarrierWindow {
    Q_OBJECT
public:
    FixedLayoutWaybillForm(Platform &platform, const FixedLayoutSpec &spec, QWidget *parent = nullptr);

    // The records every window of this kind reads: the sender rows and the print adjustment of the main database.
    static constexpr CarrierRecords kRecords{.database = DbFile::Main, .adjustment = true};
    template <class>
    static CarrierRecords recordsOf()
    {
        return kRecords;
    }

    const FixedLayoutSpec &spec() const { return spec_; }

    // "确定": the declared value into the five capital cells, or a refusal.
    void convertDeclaredValue();

    // "确定" of the amount collected on delivery: the currency form into the printed
    // box, or a refusal (message, focus on the amount); false when refused.
    bool confirmCodAmount();
    // "添加新客户(&A)": the customer add window, modally (the activation follows).
    void openCustomerAdd();

    // The print button: the guard (where the window has one), every field, the page end.
    void printWaybill() override;

    // The steps of making a recipient, for windows' extras.
    void fillFromRecords();
    void deriveRecipientLines();
    void splitRecipientAddress();

protected:
    void makeRecipient(CustomerLookup::Reason why) override;
    void activateBeforeList() override;
    void activateAfterList() override;
    void activateLast() override;

private:
    void buildControls();
    void wireHandlers();
    void composeLine(const char *line, const char *areaCode, const char *number);
    void joinLine(const char *line, const char *first, const char *second);

    const FixedLayoutSpec &spec_;
    QString codConfirmed_; // the typed amount at the last "确定"
};

} // namespace mq
