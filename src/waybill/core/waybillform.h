#pragma once
#include "records/view.h"
#include "ui/formwindow.h"
#include "waybill/core/customerlookup.h"
#include "waybill/core/layoutfile.h"
#include "waybill/core/offseteditor.h"
#include "waybill/core/senderswitch.h"
#include "waybill/core/signatureswitch.h"
#include "waybill/core/waybillspec.h"
#include <QByteArray>
#include <deque>
#include <memory>

namespace mq {

// The carrier waybill window that most carriers share: the sender from the first
// sender record, the recipient from a customer found in the list, by a search or
// through the pickers; the sender-block and signature switches; per-field offsets
// (and font sizes) in the window's layout file; printing every field of its print
// table. A carrier is a WaybillSpec: its tables and the few ways it differs.
class WaybillForm : public FormWindow {
    Q_OBJECT
public:
    WaybillForm(Platform &platform, const WaybillSpec &spec, QWidget *parent = nullptr);

    // The waybill tab page and the settings tab page, for the controls of a tab table.
    static constexpr const char *waybillPage = "SSTab1.0";
    static constexpr const char *settingsPage = "SSTab1.1";

    const WaybillSpec &spec() const { return spec_; }
    View &customers() { return lookup_.customers(); }
    CustomerLookup &lookup() { return lookup_; }

    // The activation step: after the first show and after each picker closes.
    void activate() override;

    // The lookup paths.
    void selectCustomerRow() { lookup_.selectRow(); }
    void searchCustomersByName() { lookup_.searchByName(); }
    void searchCustomersByInitials() { lookup_.searchByInitials(); }
    void reloadCustomers() { lookup_.reload(); }
    void filterByPickedCompany() { lookup_.filterByPickedCompany(); }
    void pickCompany() { lookup_.pickCompany(); }
    void pickItemName();
    void openWebEntry();

    // The switches and the window's own buttons.
    void setSenderBlock(bool on);
    void setSignature(bool on);
    void copyMobileToPhone();
    void enterRecipientByHand();
    bool recipientTypedByHand() const { return handEntry_; }
    void toggleTick(const TickBox &tick);
    void clearBoxes(const ClearButton &clear);

    void printWaybill();
    void unlockOffsets();
    void saveOffsets();

private:
    static LookupSpec resolvedLookup(const WaybillSpec &spec);
    static SenderBlockSpec senderBlockSpec(const WaybillSpec &spec);
    void makeRecipient(CustomerLookup::Reason why);
    QString phoneSeparator(CustomerLookup::Reason why) const;
    void buildControls();
    void wireHandlers();
    void fillFromRecords();
    void splitRecipientAddress();
    void splitRecipientAddressBy(SplitAddress (*splitAddress)(const QString &));
    void togglePair(const TickBox &tick);
    bool holderIsAnEditor(const LayoutKey &key) const;
    void deriveRecipientLines(const QString &phoneSeparator);
    void openPicker(const QString &formName, const char *tagLabel);
    void toggleSmsTick();
    void openCarrierSite();
    void focusControl(const char *name);
    void writeDate();
    QString siteAddress() const;

    const WaybillSpec &spec_;
    View senders_;
    const LookupSpec lookupSpec_;
    CustomerLookup lookup_;
    std::unique_ptr<View> adjustment_;
    LayoutFile layout_;
    OffsetEditor editor_;
    const SenderBlockSpec senderBlockSpec_;
    SenderSwitch sender_;
    SignatureSwitch signature_;
    std::deque<QByteArray> names_;
    bool handEntry_ = false; // a recipient typed after "临时录入", until a customer is chosen
};

} // namespace mq
