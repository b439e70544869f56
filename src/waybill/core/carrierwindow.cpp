/*
 * Carries a carrier window from its records to the printed page. The constructor opens the record
 * views and the lookup; useParts() then supplies the carrier's settings before the controls are
 * built, and wireSharedControls() and attachLookup() connect them afterwards. Activation reads the
 * records again and runs the kind's hooks in a fixed order, while fill() copies current rows into
 * boxes and holdAdjustment() replaces the raw offsets there with usable ones. Printing hands the
 * table to print_ along with the item names and the place where the user can move the page. The
 * adjustmentBoxes_ map links fill() to that place, and settingVisited_ tells the next activation
 * that it follows the settings dialog.
 */
#include "waybill/core/carrierwindow.h"
#include "ui/controlname.h"
#include "app/appsettings.h"
#include "app/printadjustment.h"
#include "platform/platform.h"
#include "platform/shell.h"
#include "printing/twips.h"
#include "ui/datagrid.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include "waybill/core/carrierlayout.h"
#include "waybill/core/dateparts.h"
#include "waybill/core/fillboxes.h"
#include "waybill/core/printableheight.h"
#include "waybill/core/printednames.h"
#include "waybill/core/printadjustmentwindows.h"
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <utility>

namespace mq {

namespace {

const QString kPickerItemName = QStringLiteral("njxz");
const QString kWebEntry = QStringLiteral("tqwy");


} // namespace

// The lookup parameter is moved into lookupSpec_, so lookup_ and pickerTag_, declared after it,
// are built from the member and not from the emptied parameter. The lookup's callback reaches
// makeRecipient(), which is pure virtual here, so it must not run before the derived window is
// constructed.
CarrierWindow::CarrierWindow(Platform &platform, const char *formName, const QString &caption, int width, int height,
                             LookupSpec lookup, CarrierRecords records, QWidget *parent)
    : FormWindow(platform, formName, caption, width, height, parent),
      senders_(platform.programFolder(), records.database, QStringLiteral("bssz")),
      adjustment_(records.adjustment
                      ? std::make_unique<View>(platform.programFolder(), records.database, QStringLiteral("dytj"))
                      : nullptr),
      lookupSpec_(std::move(lookup)),
      readAgainOnActivation_(records.readAgainOnActivation),
      lookup_(*this, lookupSpec_, [this](CustomerLookup::Reason why) { makeRecipient(why); }),
      pickerTag_(lookupSpec_.callerTag),
      adjustmentFile_(records.database),
      adjustmentIsTheProgramWide_(records.readsProgramAdjustment())
{
    problems_.watchReads(senders_);
    if (adjustment_)
        problems_.watchReads(*adjustment_);
    problems_.watchReads(lookup_.customers());
}

// Defined here because the header only forward-declares CarrierLayout, and destroying the
// unique_ptr that holds one needs the complete type.
CarrierWindow::~CarrierWindow() = default;

void CarrierWindow::attachLookup(std::span<const int> columns)
{
    lookup_.attach();
    DataGrid *grid = lookup_.grid();
    for (std::size_t i = 0; i < columns.size(); ++i)
        grid->setColumnWidth(static_cast<int>(i), Twips(columns[i]).toScreenPixels());
}

void CarrierWindow::fill(std::span<const FillEntry> table, bool withCustomer)
{
    // A view without a current row fills nothing: its boxes keep what they show.
    fillBoxes(*this, table, {&senders_, withCustomer ? &lookup_.customers() : nullptr, adjustment_.get()});
    // Remembers which box each adjustment field went to, for holdAdjustment() and pageMovePlace().
    // A field listed twice keeps its last box, and entries from an earlier table stay until the
    // same field is inserted again.
    if (adjustment_)
        for (const FillEntry &e : table)
            if (e.source == Source::Adjustment)
                adjustmentBoxes_.insert(e.field, e.box);
    // Must follow fillBoxes(), which has just written the stored values as they are; this
    // overwrites them with the usable ones.
    holdAdjustment();
}

void CarrierWindow::holdAdjustment()
{
    if (!adjustment_ || !adjustment_->hasCurrent())
        return; // the boxes keep what they show
    StoredValueReport report = printAdjustmentReport(platform().programFolder(), adjustmentFile_);
    for (const char *field : {"djpzup", "djpzleft"}) // in the order "普通打印设置" shows them
        if (const QByteArray box = adjustmentBoxes_.value(field); !box.isEmpty())
            setText(QString::fromLatin1(box),
                    usablePrintAdjustment(QString::fromLatin1(field), adjustment_->field(QString::fromLatin1(field)), report));
    problems_.noteUnusable(report);
}

// ---- activation ----

void CarrierWindow::activate()
{
    // The records and lists are read again; what the user typed since the window
    // opened stays as it is.
    afterSetting_ = std::exchange(settingVisited_, false);
    // The exchange above clears settingVisited_, so one visit to the settings affects one
    // activation only. Every step that writes boxes runs inside keep(), which is what preserves
    // typed text; a write moved outside it would lose that protection.
    userEdits().keep([this] {
        if (readAgainOnActivation_) {
            lookup_.placeSender(senders_);
            if (adjustment_)
                adjustment_->refresh();
        }
        activateBeforeList();
        if (readAgainOnActivation_)
            lookup_.activate();
        // The three hooks of the kind run even when readAgainOnActivation_ is false; only the
        // reads, the list and the focus depend on that flag.
        activateAfterList();
        if (readAgainOnActivation_)
            focusControl(lookupSpec_.searchBox);
        if (layout_)
            layout_->lock();
        if (const char *hint = parts_.carrier.roles.heightHint)
            setText(controlName(hint), printableHeightCm(platform().printer()));
        activateLast();
    });
    // Cleared once the steps are done, so that a later putDefaultTicksBack() outside this
    // activation runs its ticks normally.
    afterSetting_ = false;
    // Told last, when the reads and the fills of the steps above have had their chance to note a
    // problem.
    problems_.tellAtActivation();
}

void CarrierWindow::putDefaultTicksBack(TickSteps steps)
{
    if (!afterSetting_)
        ticks_.run(steps);
}

// ---- pickers and the carrier's site ----

void CarrierWindow::enableWhereBuilt(const char *button, const QString &form)
{
    // A nullptr name means the window has no such button and is skipped. The explicit this-> is
    // needed because the parameter hides the member function button().
    if (button)
        this->button(controlName(button))->setEnabled(WindowRegistry::program().has(form));
}

void CarrierWindow::pickItemName()
{
    PickerHost::open(*this, kPickerItemName, "Label1", pickerTag_);
}

void CarrierWindow::openWebEntry()
{
    PickerHost::open(*this, kWebEntry, "Label5", pickerTag_);
}

// ---- the carrier's parts ----

void CarrierWindow::useParts(CarrierParts parts)
{
    // sender_ and signature_ were constructed with members of parts_ while it still held its
    // defaults; the assignment fills that same object in place.
    parts_ = std::move(parts);
}

void CarrierWindow::wireSharedControls()
{
    // A preset such as kUsualControls names Option1 to Option4 even for a window without those
    // switches. The sender options are therefore wired only where the sender block has a flag, and
    // the signature options only where a signature box is named.
    const CarrierControls &c = parts_.carrier.controls;
    const bool sender = parts_.senderBlock.flag != nullptr;
    const bool signature = parts_.carrier.signature.signature != nullptr;
    const struct {
        const char *control;
        std::function<void()> run;
    } clicks[] = {
        {c.itemPicker, [this] { pickItemName(); }},
        {c.webEntry, [this] { openWebEntry(); }},
        {c.print, [this] { printWaybill(); }},
        {c.exit, [this] { close(); }},
        {c.copyMobile, [this] { copyMobileToPhone(); }},
        {sender ? c.senderOn : nullptr, [this] { setSenderBlock(true); }},
        {sender ? c.senderOff : nullptr, [this] { setSenderBlock(false); }},
        {signature ? c.signatureOn : nullptr, [this] { setSignature(true); }},
        {signature ? c.signatureOff : nullptr, [this] { setSignature(false); }},
    };
    for (const auto &click : clicks)
        if (click.control)
            onClick(controlName(click.control), click.run);
    if (parts_.carrier.roles.siteLabel)
        openCarrierSiteOnClick(parts_.carrier.roles.siteLabel);
    enableWhereBuilt(c.itemPicker, kPickerItemName);
    enableWhereBuilt(c.webEntry, kWebEntry);
    showSiteCaption(parts_.carrier.roles.siteLabel);
    if (sender)
        setText(controlName(parts_.senderBlock.flag), QStringLiteral("1")); // the block prints
}

// The address is appended to the text the label shows at the time, so this belongs once after the
// build; a second call would append it again.
void CarrierWindow::showSiteCaption(const char *label)
{
    // The label's table caption ("网址：" where it has one) heads the address; a
    // carrier without an address shows nothing there.
    if (const QString site = AppSettings(platform()).carrierSiteCaption(objectName()); label)
        setText(controlName(label), site.isEmpty() ? QString() : text(controlName(label)) + site);
}

void CarrierWindow::splitRecipientAddressBy(const AddressSplitter &split)
{
    const CarrierRoles &r = parts_.carrier.roles;
    if (!r.recipientAddressLine2 || !split)
        return;
    // The first address box is both source and target: it must hold the whole address on entry,
    // and it comes out with the first line only. Both lines are computed before either box is
    // written.
    const SplitAddress lines = split(text(controlName(r.recipientAddress)));
    setText(controlName(r.recipientAddress), lines.firstLine);
    setText(controlName(r.recipientAddressLine2), lines.secondLine);
    box(controlName(r.recipientAddressLine2))->setVisible(lines.secondLineShown);
}

void CarrierWindow::writeDateParts(const std::array<const char *, 4> &boxes, bool on)
{
    // The mq:: qualifier is required, since the member of the same name hides the free function.
    mq::writeDateParts(*this, boxes, on);
}

void CarrierWindow::setSenderBlock(bool on)
{
    sender_.set(on, parts_.senderSeparator);
}

void CarrierWindow::setSignature(bool on)
{
    signature_.set(on);
    writeDateParts(parts_.signatureTime, on);
}

void CarrierWindow::refreshSignature()
{
    signature_.refresh();
    // Uses the switch's present state, so the date parts are written again while the signature is
    // on and emptied while it is off.
    writeDateParts(parts_.signatureTime, signature_.isOn());
}

void CarrierWindow::copyMobileToPhone()
{
    const CarrierRoles &r = parts_.carrier.roles;
    // With stoTabRoles(), which names no mobileCopyTarget, Text24 is copied into Text10, the
    // recipientPhone box.
    setText(controlName(r.mobileCopyTarget ? r.mobileCopyTarget : r.recipientPhone), text(controlName(r.recipientMobile)));
}

void CarrierWindow::openCarrierSiteOnClick(const char *label)
{
    onClick(controlName(label), [this] { openCarrierSite(); });
    opensCarrierSite_ = true;
}

void CarrierWindow::openCarrierSite()
{
    platform().shell().openWebAddress(AppSettings(platform()).carrierSite(objectName()));
}

// ---- per-field offsets ----

void CarrierWindow::useLayout(const LayoutSpec &spec, const char *file, std::span<const FontBlock> fontBlocks)
{
    // layout_ is declared after ticks_ and problems_, which it is given here, so it is destroyed
    // before them. Keep that member order.
    layout_ = std::make_unique<CarrierLayout>(*this, spec, file, fontBlocks, parts_.carrier, ticks_, problems_);
}

QStringList CarrierWindow::offsetBoxNames() const
{
    return layout_ ? layout_->boxNames() : QStringList();
}

// ---- printing ----

QStringList CarrierWindow::printedItemNames(std::span<const PrintField> table) const
{
    // Without a layout every key gives an empty row name, leaving PrintedNames to its other
    // sources.
    const auto rowOf = [this](const char *key) { return layout_ ? layout_->rowNameOf(key) : QString(); };
    return PrintedNames(*this, parts_.carrier, rowOf, ticks_.handlers()).of(table);
}

std::optional<PageMovePlace> CarrierWindow::pageMovePlace(std::span<const PrintField> table, const char *overallX,
                                                          const char *overallY)
{
    // A setting of this window first: the program-wide one moves every other
    // window that reads it too.
    if (layout_)
        if (std::optional<PageMovePlace> own = layout_->pageMovePlace(table, overallX, overallY))
            return own;
    const QString x = QString::fromLatin1(overallX), y = QString::fromLatin1(overallY);
    // The program-wide setting is offered only if both overall boxes are the very ones fill()
    // loaded from it. With overall boxes Text1 and Text31, djpzup must have gone into Text1 and
    // djpzleft into Text31; a swapped or missing entry falls through to the editor. The count of
    // other windows leaves this one out, so 5 registered windows give 4.
    if (overallX && overallY && adjustmentIsTheProgramWide_ && adjustmentBoxes_.value("djpzup") == overallX &&
        adjustmentBoxes_.value("djpzleft") == overallY)
        return PageMovePlace{.where = QStringLiteral("主窗口的“普通打印设置”"),
                             .across = QStringLiteral("“打印内容左右移动”"),
                             .down = QStringLiteral("“打印內容上下移动”"),
                             .acrossNow = number(x),
                             .downNow = number(y),
                             .otherWindows = int(windowsMovedByPrintAdjustment().size()) - 1,
                             .open = [this] { openPrintAdjustment(); }};
    return layout_ ? std::optional<PageMovePlace>(layout_->itemByItem()) : std::nullopt;
}

void CarrierWindow::leaveOpenSetting()
{
    // A locked editor has nothing open to abandon, so Escape changes nothing here.
    if (!layout_ || layout_->editor().locked())
        return;
    layout_->leaveOpened();
}

void CarrierWindow::openPrintAdjustment()
{
    // The dialog has this window as parent and could be destroyed while it is open; the QPointer
    // then becomes null and the delete below does nothing.
    QPointer<QDialog> settings = WindowRegistry::program().create(kPrintAdjustmentForm, platform(), this);
    if (!settings)
        return;
    if (auto *form = qobject_cast<FormWindow *>(settings.data()))
        form->openForChange();
    // Set only once the dialog exists, and before it opens. Set earlier, a failed creation would
    // make the next unrelated activation skip its default ticks.
    settingVisited_ = true; // for the activation that follows
    openModal(settings);
    delete settings.data();
    // What was saved there is what this window prints with from now on; the
    // waybill's boxes stay as typed.
    if (adjustment_ && adjustment_->refresh())
        holdAdjustment();
}

void CarrierWindow::printPage(std::span<const PrintField> table, const char *overallX, const char *overallY,
                              std::span<const FontBlock> blocks, const PagePolicy &page)
{
    // Names and page-move place are worked out before print_ starts, because its check may have to
    // ask the user about items off the page before anything prints.
    print_.printPage(table, printedItemNames(table), pageMovePlace(table, overallX, overallY), overallX, overallY,
                     blocks, page);
}

} // namespace mq
