#pragma once
#include "platform/storedvaluereport.h"
#include "records/view.h"
#include "ui/formwindow.h"
#include "waybill/core/carrierprint.h"
#include "waybill/core/customerlookup.h"
#include "waybill/core/loadproblems.h"
#include "waybill/core/offseteditor.h"
#include "waybill/core/carrierroles.h"
#include "printing/pagepolicy.h"
#include "waybill/core/offpagequestion.h"
#include "waybill/core/printadjustmentwindows.h"
#include "waybill/core/senderswitch.h"
#include "waybill/core/signatureswitch.h"
#include "waybill/core/splitaddress.h"
#include "waybill/core/tickengine.h"
#include "waybill/core/ticks.h"
#include "waybill/core/waybillspec.h"
#include <array>
#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace mq {

class CarrierLayout;
class LayoutFile;

// Where a carrier window's records come from: the sender rows `bssz` and the print
// adjustment `dytj` of the main database, or of the second one for the windows
// that read it.
struct CarrierRecords {
    DbFile database = DbFile::Main;
    bool adjustment = true; // false: the window reads no print adjustment
    // Each activation reads the sender row and the adjustment again, re-runs the
    // list and puts the focus into the search box; false: the window keeps what it
    // loaded and where the focus is (the envelope window).
    bool readAgainOnActivation = true;

    // The adjustment read is the program-wide one ("普通打印设置"): that of the main database.
    constexpr bool readsProgramAdjustment() const { return adjustment && database == DbFile::Main; }
};

// What a kind of carrier window tells the base about one carrier: what every
// carrier says (its CarrierSpec: roles, fill, signature, shared controls) and the
// sender switch as the kind keeps it.
struct CarrierParts {
    CarrierSpec carrier{};
    SenderBlockSpec senderBlock{}; // flag nullptr: no sender switch
    QString senderSeparator{};  // the sender phone line's separator when the switch is set
    // Year, month, day and hour switched with the signature: the clock's, without
    // leading zeros, while it is on; empty while it is off (nullptr: none).
    std::array<const char *, 4> signatureTime{};
};

// What every carrier window shares, written once: the sender and adjustment
// records and the customer lookup, the activation step, the item-name picker, web
// entry and carrier site, and the switches; each further job in a part of its own
// that the window owns: the tick marks (TickEngine), the per-field offsets in a
// layout file with their editor (CarrierLayout), what it could not load
// (LoadProblems), the names of printed items (PrintedNames), the date parts
// (writeDateParts) and the print path (CarrierPrint). A kind of window
// (WaybillForm, FixedLayoutWaybillForm, InternationalWaybillForm,
// TableLayoutWaybill, fpqsd, fivetolm) adds how it makes a customer the
// recipient and its own activation steps; a carrier is then its kind's table of settings.
class CarrierWindow : public FormWindow {
    Q_OBJECT
public:
    CarrierWindow(Platform &platform, const char *formName, const QString &caption, int width, int height,
                  LookupSpec lookup, CarrierRecords records, QWidget *parent = nullptr);
    ~CarrierWindow() override;

    // The boxes of this carrier window by what they hold.
    const CarrierRoles &roles() const { return parts_.carrier.roles; }
    // True when a label of the window opens the carrier's web site, whose address
    // is the setting "Site.<form name>" (AppSettings::carrierSite).
    bool opensCarrierSite() const { return opensCarrierSite_; }
    // The year, month, day and hour written with the signature (nullptr: none).
    const std::array<const char *, 4> &signatureTime() const { return parts_.signatureTime; }
    // The window's parts: the customer lookup (the grid, "查找(&F)", "简码查找(&J)",
    // "刷新(&R)", "选择(&S)"), the tick marks, the per-field offsets (useLayout; only
    // where hasLayout()), what it could not load and the print path.
    CustomerLookup &lookup() { return lookup_; }
    const CustomerLookup &lookup() const { return lookup_; }
    View &customers() { return lookup_.customers(); }
    TickEngine &ticks() { return ticks_; }
    CarrierLayout &layout() { return *layout_; }
    LoadProblems &problems() { return problems_; }
    CarrierPrint &printing() { return print_; }

    // The activation step, after the first show and after each picker closes: the
    // sender row and the adjustment read again, the kind's steps before the list,
    // the list re-run, the kind's steps, the focus into the search box, the offset
    // editor locked, the printable height on the roles' height hint, the kind's
    // last steps, then what the window could not use told
    // (CarrierRecords::readAgainOnActivation false: the kind's steps only). A box
    // the user typed into since the window opened keeps what it held, and so do
    // the date parts with it where one of them was typed (UserEdits::keep).
    void activate() override;

    // "…" (the item-name picker) and "网页录入(&L)", with the window's tag; the
    // carrier's web address, opened by a click on its label.
    void pickItemName();
    void openWebEntry();
    void openCarrierSite();
    // A click on `label` opens the carrier's web site.
    void openCarrierSiteOnClick(const char *label);

    // The switches: "打印本司信息" / "不打印本司信息" restore or empty the sender
    // block (its phone line joined by the kind's separator); "打印签名" /
    // "不打印签名" fill or empty the signature and the date parts switched with it.
    void setSenderBlock(bool on);
    void setSignature(bool on);
    // The activation's step: the signature and its date parts as the switch stands.
    void refreshSignature();
    SenderSwitch &senderSwitch() { return sender_; }
    SignatureSwitch &signatureSwitch() { return signature_; }
    // "电话处填手机(&T)": the recipient's mobile into the phone line (or the box
    // the roles name for it).
    void copyMobileToPhone();
    // The print button of a window that has one (CarrierControls::print).
    virtual void printWaybill() {}

    // The grid's column widths of every carrier window but the general-purpose ones, in twips.
    static constexpr int kGridColumns[] = {1995, 1515, 1515};

    // The items of a print table as messages name them to the user, one name per
    // item in table order (empty where nothing names it): the offset editor's row of
    // the one of its keys that moves it alone; else, where a unit caption follows
    // its box ("年", "万"), that unit within its line ("时间（年）"); else the label
    // beside its box, the option that marks it or what fills it; with its side
    // ("寄件人 单位名称") where the name does not say it. No two items share a
    // name: the item's own label, then its place in the row, tells them apart.
    QStringList printedItemNames(std::span<const PrintField> table) const;

    // The name every box of the offset editor has in messages (a stored value it
    // cannot use, a value another copy saved), in the order of the layout keys;
    // none without an editor.
    virtual QStringList offsetBoxNames() const;

    // Where the user moves the whole of what this window prints (the items of
    // `table`), which the overall offset boxes `overallX`, `overallY` move: a
    // setting of this window first (its offset editor's overall rows, or each of
    // its rows where every item has them); else the main window's "普通打印设置"
    // for the program-wide print adjustment, saying how many other windows it
    // moves; else, for a window with an offset editor, that editor (each item by
    // itself); none where the window has no place for it. Each can be opened from
    // the print's question.
    virtual std::optional<PageMovePlace> pageMovePlace(std::span<const PrintField> table, const char *overallX,
                                                       const char *overallY);
    // Whether this window reads the program-wide print adjustment.
    bool readsPrintAdjustment() const { return adjustmentIsTheProgramWide_; }
    // At the registration of the window class W under `formName`: W is counted
    // among the windows a change of the program-wide adjustment moves (see
    // windowsMovedByPrintAdjustment) where the records its kind gives W's own table
    // (W::recordsOf<W>(), the records the kind builds the window with) read it.
    template <class W>
    static void registered(const QString &formName)
    {
        if (W::template recordsOf<W>().readsProgramAdjustment())
            noteMovedByPrintAdjustment(formName);
    }
    // Whether each activation reads the records and re-runs the list (CarrierRecords).
    bool readsAgainOnActivation() const { return readAgainOnActivation_; }
    // "普通打印设置" opened over this window, its boxes open to change; what it
    // saved then moves this window's print, the typed boxes kept.
    void openPrintAdjustment();
    // Escape: the offset editor open to change shows what is stored again, locked,
    // and where the print's question opened it, the page the question was asked on
    // comes back.
    void leaveOpenSetting() override;

protected:
    View &senders() { return senders_; }
    View *adjustment() { return adjustment_.get(); }

    // Makes the lookup's current customer the recipient (the lookup's callback).
    virtual void makeRecipient(CustomerLookup::Reason why) = 0;
    // The kind's activation steps: before the list is re-run, after it, and after
    // the focus went into the search box.
    virtual void activateBeforeList() {}
    virtual void activateAfterList() {}
    virtual void activateLast() {}
    // The activation's step that puts the window's default ticks back: after a
    // picker, a tick pair or option the user chose otherwise is reset; after
    // "普通打印设置" opened from the print's question nothing is, so the waybill
    // comes back exactly as the user left it.
    void putDefaultTicksBack(TickSteps steps);

    // The carrier's roles, switches and shared controls: call before building.
    void useParts(CarrierParts parts);
    // After the build: the shared controls wired (pickers this build lacks leave
    // their buttons disabled), the carrier's site shown on its label and the sender
    // switch on.
    void wireSharedControls();
    // The carrier's site (from the settings) as the caption of `label`.
    void showSiteCaption(const char *label);
    // Splits the recipient's address over the roles' address and second line with
    // `split` (nullptr, or no second line: nothing), showing the second line as the
    // split says.
    void splitRecipientAddressBy(const AddressSplitter &split);
    // The clock's year, month, day and hour into these boxes (nullptr: skipped),
    // without leading zeros; or emptied.
    void writeDateParts(const std::array<const char *, 4> &boxes, bool on = true);

    // After the build: the lookup bound to its grid, the columns sized (twips).
    void attachLookup(std::span<const int> columns = kGridColumns);
    // Copies the current rows into boxes; withCustomer false leaves the customer's
    // boxes alone. A stored adjustment that is no offset within half a metre is
    // held (and printed) as 0 and told at the activation, once.
    void fill(std::span<const FillEntry> table, bool withCustomer = true);
    // The tag the item-name picker and web entry are given (the lookup's caller tag
    // unless set).
    void setPickerTag(const QString &tag) { pickerTag_ = tag; }
    // Enables a picker's button only where the build has that picker.
    void enableWhereBuilt(const char *button, const QString &form);

    // Per-field offsets kept in `<file>.ini` by the keys of `spec`, edited on the
    // settings page: call before building. layout().addControls() then gives the
    // hidden holders and the editor's controls; after the build, layout().prepare()
    // and layout().show() read the file into the holders and the editor.
    void useLayout(const LayoutSpec &spec, const char *file, std::span<const FontBlock> fontBlocks = {});
    bool hasLayout() const { return layout_ != nullptr; }

    // The one print path: the page as the policy asks, every field of the table at
    // its place (moved by the overall boxes and its keys, at its block's size), the
    // page and document ended as the policy says; the window then knows it printed.
    void printPage(std::span<const PrintField> table, const char *overallX, const char *overallY,
                   std::span<const FontBlock> blocks, const PagePolicy &page);

private:
    // The adjustment's fields into the boxes fill() copied them into, as the
    // window holds them (see usablePrintAdjustment); what it cannot use is noted.
    void holdAdjustment();

    View senders_;
    std::unique_ptr<View> adjustment_;
    CarrierParts parts_;
    SenderSwitch sender_{*this, parts_.senderBlock};
    SignatureSwitch signature_{*this, parts_.carrier.signature};
    const LookupSpec lookupSpec_;
    const bool readAgainOnActivation_;
    CustomerLookup lookup_;
    QString pickerTag_;
    const DbFile adjustmentFile_;
    const bool adjustmentIsTheProgramWide_; // the adjustment comes from the main database
    bool opensCarrierSite_ = false;
    bool settingVisited_ = false; // the next activation follows "普通打印设置"
    bool afterSetting_ = false;   // the activation running follows it
    QHash<QByteArray, QByteArray> adjustmentBoxes_; // field of the adjustment -> the box fill() copies it into
    LoadProblems problems_{*this};
    TickEngine ticks_{*this};
    std::unique_ptr<CarrierLayout> layout_; // useLayout; names items by the ticks
    CarrierPrint print_{*this};
};

} // namespace mq
