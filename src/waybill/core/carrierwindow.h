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
};

// What a kind of carrier window tells the base about one carrier: what every
// carrier says (its CarrierSpec: roles, fill, signature, shared controls) and the
// sender switch as the kind keeps it.
struct CarrierParts {
    CarrierSpec carrier;
    SenderBlockSpec senderBlock; // flag nullptr: no sender switch
    QString senderSeparator;    // the sender phone line's separator when the switch is set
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
    CustomerLookup &lookup() { return lookup_; }
    const CustomerLookup &lookup() const { return lookup_; }
    View &customers() { return lookup_.customers(); }

    // The activation step, after the first show and after each picker closes: the
    // sender row and the adjustment read again, the kind's steps before the list,
    // the list re-run, the kind's steps, the focus into the search box, the offset
    // editor locked, the printable height on the roles' height hint, the kind's
    // last steps, then what the window could not use told
    // (CarrierRecords::readAgainOnActivation false: the kind's steps only).
    void activate() override;

    // The lookup paths (the grid, "查找(&F)", "简码查找(&J)", "刷新(&R)", "选择(&S)").
    void selectCustomerRow() { lookup_.selectRow(); }
    void searchCustomersByName() { lookup_.searchByName(); }
    void searchCustomersByInitials() { lookup_.searchByInitials(); }
    void reloadCustomers() { lookup_.reload(); }
    void filterByPickedCompany() { lookup_.filterByPickedCompany(); }
    void pickCompany() { lookup_.pickCompany(); }

    // "…" (the item-name picker) and "网页录入(&L)", with the window's tag; the
    // carrier's web address, opened by a click on its label.
    void pickItemName();
    void openWebEntry();
    void openCarrierSite();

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
    // The focus into the control of that name (nullptr: none).
    void focusControl(const char *name);

    // Runs the tick handler of a check box or option button as its click does.
    void toggleTick(const QString &control);
    // Runs a list of tick writes (a handler's, or the activation's defaults).
    void runTickSteps(TickSteps steps);

    // "修改(&M)" and "保存(&S)" of a window with per-field offsets: the editor
    // unlocked; a box that is no offset or size by the number rule, or an
    // over-long text, refused with the focus on its box; else every editor into its
    // holder and the file written, the boxes then showing what was stored and
    // locked. A failed write is told, the holders keep what the file holds, and the
    // editor stays open for another try.
    void unlockOffsets();
    void saveOffsets();
    // The end of every save of an offset editor: each editor into its holder as
    // `typed` read it (OffsetEditor::read(), once per save) and the file written by `write`; a failed write puts the holders back and is told by
    // `tellUnsaved`, the editor staying open for another try; else every box shows
    // what was stored. True when the file was written.
    bool storeAndWrite(OffsetEditor &editor, const OffsetEditor::Typed &typed, const std::function<bool()> &write,
                       const std::function<void()> &tellUnsaved);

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
    // "普通打印设置" opened over this window, its boxes open to change; what it
    // saved then moves this window's print, the typed boxes kept.
    void openPrintAdjustment();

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
    // boxes alone.
    void fill(std::span<const FillEntry> table, bool withCustomer = true);
    // The tag the item-name picker and web entry are given (the lookup's caller tag
    // unless set).
    void setPickerTag(const QString &tag) { pickerTag_ = tag; }
    // Enables a picker's button only where the build has that picker.
    void enableWhereBuilt(const char *button, const QString &form);

    // Per-field offsets kept in `<file>.ini` by the keys of `spec`, edited on the
    // settings page: call before building. layoutControls() then gives the hidden
    // holders (on `holderPage`, nullptr: the window itself) and the editor's
    // controls; after the build, showLayout() reads the file into the holders and
    // the editor.
    void useLayout(const LayoutSpec &spec, const char *file, std::span<const FontBlock> fontBlocks = {});
    bool hasLayout() const { return layout_ != nullptr; }
    // The layout file and the offset editor useLayout() made, for a window that
    // reads, checks or writes them in orders and messages of its own (the envelope
    // settings); call only after useLayout().
    LayoutFile &layoutFile();
    OffsetEditor &offsetEditor();
    void addLayoutControls(std::vector<ControlSpec> &c, const char *holderPage, const char *settingsPage);
    void prepareLayout();
    void showLayout();

    // What the window could not use of its settings file or layout row (the file
    // as a whole, or stored values; a value's box named by the caller): told in one
    // message at the end of the next activation. A value read again (the layout
    // row after each lookup) and a file already told are not told again.
    void noteUnusable(const StoredValueReport &report);
    // A problem found while the window opened (the second database), told at the
    // end of the next activation, once.
    void noteOpenProblem(const QString &problem);
    void tellLoadProblems();
    // A view of the window whose failed reads (a re-query or the fields of its
    // rows, see View::takeReadFailure) are told with the open problems at the end
    // of each activation; the sender row, the adjustment and the customer list are
    // watched from the start.
    void watchReads(View &view);

    // The window's tick handlers and option groups: call after the build.
    void useTicks(std::span<const TickHandler> ticks, std::span<const OptionGroup> groups = {});

    // The one print path: the page as the policy asks, every field of the table at
    // its place (moved by the overall boxes and its keys, at its block's size), the
    // page and document ended as the policy says; the window then knows it printed.
    void printPage(std::span<const PrintField> table, const char *overallX, const char *overallY,
                   std::span<const FontBlock> blocks, const PagePolicy &page);
    // A box printPage prints as an amount: as the one number rule reads it, in the
    // written form of a number (insuredAmountPrinted), whatever form it was typed
    // in; the box keeps what was typed. nullptr: none.
    void printAsAmount(const char *box) { print_.printAsAmount(box); }


private:
    View senders_;
    std::unique_ptr<View> adjustment_;
    CarrierParts parts_;
    SenderSwitch sender_{*this, parts_.senderBlock};
    SignatureSwitch signature_{*this, parts_.carrier.signature};
    const LookupSpec lookupSpec_;
    const bool readAgainOnActivation_;
    CustomerLookup lookup_;
    QString pickerTag_;
    const bool adjustmentIsTheProgramWide_; // the adjustment comes from the main database
    QHash<QByteArray, QByteArray> adjustmentBoxes_; // field of the adjustment -> the box fill() copies it into
    LoadProblems problems_{*this};
    std::unique_ptr<CarrierLayout> layout_; // useLayout
    CarrierPrint print_{*this};
    TickEngine ticks_{*this};
};

} // namespace mq
