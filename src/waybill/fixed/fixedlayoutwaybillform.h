#pragma once
#include "records/view.h"
#include "ui/formwindow.h"
#include "waybill/core/customerlookup.h"
#include "waybill/core/senderswitch.h"
#include "waybill/core/signatureswitch.h"
#include "waybill/fixed/fixedlayoutspec.h"
#include <QByteArray>
#include <deque>
#include <memory>

class QButtonGroup;

namespace mq {

class LayoutFile;
class OffsetEditor;

// A carrier waybill printed at fixed places: one page built from the window's
// control table; the sender from the first sender record (or the last, as the
// lookup says), the recipient from a customer found in the list, by a search or
// through the pickers (the lookup and the switches are those every carrier window
// shares); tick marks, the declared value in capitals, the printable-height hint;
// every field printed at its constant position moved only by the print adjustment.
// A carrier is a FixedLayoutSpec: its tables and the few ways it differs.
class FixedLayoutWaybillForm : public FormWindow {
    Q_OBJECT
public:
    FixedLayoutWaybillForm(Platform &platform, const FixedLayoutSpec &spec, QWidget *parent = nullptr);
    ~FixedLayoutWaybillForm() override;

    const FixedLayoutSpec &spec() const { return spec_; }
    CustomerLookup &lookup() { return lookup_; }
    View &customers() { return lookup_.customers(); }
    SenderSwitch &senderSwitch() { return sender_; }
    SignatureSwitch &signatureSwitch() { return signature_; }

    // The activation step: after the first show and after each picker closes.
    void activate() override;

    // The lookup paths (the grid, "查找(&F)", "简码查找(&J)", "刷新(&R)", "选择(&S)").
    void selectCustomerRow() { lookup_.selectRow(); }
    void searchCustomersByName() { lookup_.searchByName(); }
    void searchCustomersByInitials() { lookup_.searchByInitials(); }
    void reloadCustomers() { lookup_.reload(); }
    void pickCompany() { lookup_.pickCompany(); }
    void pickItemName();
    void openWebEntry();

    // The switches.
    void setSenderBlock(bool on);
    void setSignature(bool on);
    void copyMobileToPhone();

    // Runs the tick handler of a check box or option button as its click does.
    void toggleTick(const QString &control);
    // Runs a list of tick writes (a handler's, or the activation's defaults).
    void runTickSteps(TickSteps steps);

    // "确定": the declared value into the five capital cells, or a refusal.
    void convertDeclaredValue();

    // "确定" of the amount collected on delivery: the currency form into the printed
    // box, or a refusal (message, focus on the amount); false when refused.
    bool confirmCodAmount();
    // "添加新客户(&A)": the customer add window, modally (the activation follows).
    void openCustomerAdd();

    // "修改(&M)" and "保存(&S)" of a window with per-field offsets: the editor
    // unlocked; every editor into its holder, the file written (a failure is
    // reported), the editor locked.
    void unlockOffsets();
    void saveOffsets();

    // The print button: the guard (where the window has one), every field, the page end.
    void printWaybill();
    void openCarrierSite();

    // The steps of making a recipient, for windows' extras.
    void fillFromRecords();
    void deriveRecipientLines();
    void splitRecipientAddress();

private:
    void buildControls();
    void wireHandlers();
    void makeRecipient(CustomerLookup::Reason why);
    void composeLine(const char *line, const char *areaCode, const char *number);
    void joinLine(const char *line, const char *first, const char *second);
    const OptionGroup *groupOf(const char *option) const;
    void runGroupMarks(const OptionGroup &group);
    void focusControl(const char *name);
    void writeSignatureTime(bool on);

    const FixedLayoutSpec &spec_;
    View senders_;
    View adjustment_;
    CustomerLookup lookup_;
    SenderSwitch sender_;
    SignatureSwitch signature_;
    QString codConfirmed_; // the typed amount at the last "确定"
    std::unique_ptr<LayoutFile> layout_;
    std::unique_ptr<OffsetEditor> editor_;
    std::deque<QByteArray> names_; // generated control names
};

} // namespace mq
