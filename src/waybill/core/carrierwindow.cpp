#include "waybill/core/carrierwindow.h"
#include "app/appsettings.h"
#include "app/paperformservice.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "printing/printer.h"
#include "platform/shell.h"
#include "printing/twips.h"
#include "ui/controls.h"
#include <QLabel>
#include "ui/datagrid.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include "waybill/core/fillboxes.h"
#include "printing/fontblock.h"
#include "waybill/core/layoutfile.h"
#include "waybill/core/offseteditor.h"
#include "waybill/core/insuredamount.h"
#include "waybill/core/itemnames.h"
#include "printing/printfield.h"
#include "waybill/core/printrunready.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <utility>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace mq {

namespace {

const QString kPickerItemName = QStringLiteral("njxz");
const QString kWebEntry = QStringLiteral("tqwy");

QString name(const char *control)
{
    return QString::fromLatin1(control);
}

// The caption of the tab that shows `w` ("天天快递打印设置"); empty where it stands
// on no tab.
QString tabCaptionOf(QWidget *w)
{
    for (QWidget *page = w; page && page->parentWidget(); page = page->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()))
            if (const int i = tabs->indexOf(page); i >= 0)
                return tabs->tabText(i);
    return {};
}

// What a sender or customer field holds, as the windows' labels call it.
QString recordFieldName(const char *field)
{
    static const struct {
        const char *field;
        const char *name;
    } kNames[] = {{"gsmc", "单位名称"}, {"lxr", "姓名"},   {"dzh", "地址"}, {"dhqh", "区号"}, {"dh", "电话"},
                  {"sj", "手机"},       {"sheng", "省"}, {"shi", "市"},    {"chzh", "传真"}, {"dzyj", "电子邮件"}};
    for (const auto &n : kNames)
        if (qstrcmp(n.field, field) == 0)
            return QString::fromUtf8(n.name);
    if (qstrncmp(field, "yb", 2) == 0)
        return QStringLiteral("邮编");
    return {};
}

} // namespace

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
      adjustmentIsTheProgramWide_(records.adjustment && records.database == DbFile::Main)
{
    watchReads(senders_);
    if (adjustment_)
        watchReads(*adjustment_);
    watchReads(lookup_.customers());
}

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
    if (adjustment_)
        for (const FillEntry &e : table)
            if (e.source == Source::Adjustment)
                adjustmentBoxes_.insert(e.field, e.box);
}

void CarrierWindow::focusControl(const char *control)
{
    if (QWidget *w = control ? this->control(name(control)) : nullptr)
        w->setFocus(Qt::OtherFocusReason);
}

// ---- activation ----

void CarrierWindow::activate()
{
    if (readAgainOnActivation_) {
        lookup_.placeSender(senders_);
        if (adjustment_)
            adjustment_->refresh();
    }
    activateBeforeList();
    if (readAgainOnActivation_)
        lookup_.activate();
    activateAfterList();
    if (readAgainOnActivation_)
        focusControl(lookupSpec_.searchBox);
    if (editor_)
        editor_->setLocked(true);
    activateLast();
    for (View *view : std::as_const(readViews_))
        if (const QString failure = view->takeReadFailure(); !failure.isEmpty())
            noteOpenProblem(failure);
    tellLoadProblems();
}

void CarrierWindow::watchReads(View &view)
{
    readViews_ << &view;
}

void CarrierWindow::noteOpenProblem(const QString &problem)
{
    if (!openProblems_.contains(problem))
        openProblems_ << problem;
}

void CarrierWindow::noteUnusable(const StoredValueReport &report)
{
    unusable_.source = report.source;
    unusable_.keyPlace = report.keyPlace;
    unusable_.path = report.path;
    unusable_.editPlace = report.editPlace;
    if (!toldUnusableFile_ && !report.unusableFile.isEmpty())
        unusable_.unusableFile = report.unusableFile;
    for (const UnusableValue &v : report.values)
        if (!unusable_.values.contains(v) && !toldValues_.contains(v))
            unusable_.values << v;
}

void CarrierWindow::tellLoadProblems()
{
    if (!openProblems_.isEmpty())
        message({std::exchange(openProblems_, {}).join(QLatin1Char('\n')), windowTitle(), MsgIcon::Exclamation,
                 MsgButtons::Ok, MsgResult::Ok});
    if (unusable_.isEmpty())
        return;
    const StoredValueReport report = std::exchange(unusable_, {});
    toldValues_ += report.values;
    toldUnusableFile_ = toldUnusableFile_ || !report.unusableFile.isEmpty();
    message(storedValueMessage(report, windowTitle()));
}

// ---- pickers and the carrier's site ----

void CarrierWindow::enableWhereBuilt(const char *button, const QString &form)
{
    if (button)
        this->button(name(button))->setEnabled(WindowRegistry::program().has(form));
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
    parts_ = std::move(parts);
}

void CarrierWindow::wireSharedControls()
{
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
        {parts_.carrier.roles.siteLabel, [this] { openCarrierSite(); }},
        {sender ? c.senderOn : nullptr, [this] { setSenderBlock(true); }},
        {sender ? c.senderOff : nullptr, [this] { setSenderBlock(false); }},
        {signature ? c.signatureOn : nullptr, [this] { setSignature(true); }},
        {signature ? c.signatureOff : nullptr, [this] { setSignature(false); }},
    };
    for (const auto &click : clicks)
        if (click.control)
            onClick(name(click.control), click.run);
    enableWhereBuilt(c.itemPicker, kPickerItemName);
    enableWhereBuilt(c.webEntry, kWebEntry);
    showSiteCaption(parts_.carrier.roles.siteLabel);
    if (sender)
        setText(name(parts_.senderBlock.flag), QStringLiteral("1")); // the block prints
}

void CarrierWindow::showSiteCaption(const char *label)
{
    // The label's table caption ("网址：" where it has one) heads the address; a
    // carrier without an address shows nothing there.
    if (const QString site = AppSettings(platform()).carrierSiteCaption(objectName()); label)
        setText(name(label), site.isEmpty() ? QString() : text(name(label)) + site);
}

void CarrierWindow::splitRecipientAddressBy(SplitAddress (*split)(const QString &))
{
    const CarrierRoles &r = parts_.carrier.roles;
    if (!r.recipientAddressLine2 || !split)
        return;
    const SplitAddress lines = split(text(name(r.recipientAddress)));
    setText(name(r.recipientAddress), lines.firstLine);
    setText(name(r.recipientAddressLine2), lines.secondLine);
    box(name(r.recipientAddressLine2))->setVisible(lines.secondLineShown);
}

void CarrierWindow::writeDateParts(const std::array<const char *, 4> &boxes, bool on)
{
    const QDateTime now = platform().clock().now();
    const int parts[] = {now.date().year(), now.date().month(), now.date().day(), now.time().hour()};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i])
            setText(name(boxes[i]), on ? QString::number(parts[i]) : QString());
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
    writeDateParts(parts_.signatureTime, signature_.isOn());
}

void CarrierWindow::copyMobileToPhone()
{
    const CarrierRoles &r = parts_.carrier.roles;
    setText(name(r.mobileCopyTarget ? r.mobileCopyTarget : r.recipientPhone), text(name(r.recipientMobile)));
}

void CarrierWindow::openCarrierSite()
{
    platform().shell().openWebAddress(AppSettings(platform()).carrierSite(objectName()));
}

// ---- ticks ----

void CarrierWindow::useTicks(std::span<const TickHandler> ticks, std::span<const OptionGroup> groups)
{
    ticks_ = ticks;
    optionGroups_ = groups;
    // Option buttons with a group of their own: neither they nor the window's other
    // options clear each other's dot (a button in a group is exclusive within it
    // only, and stays an option button to a screen reader).
    for (const OptionGroup &g : groups) {
        auto *group = new QButtonGroup(this);
        group->setExclusive(true);
        for (const char *option : g.options)
            group->addButton(toggle(name(option)));
        toggle(name(g.defaultOption))->setChecked(true);
    }
    for (const TickHandler &t : ticks)
        onClick(name(t.control), [this, control = name(t.control)] { toggleTick(control); });
}

const OptionGroup *CarrierWindow::groupOf(const char *option) const
{
    for (const OptionGroup &g : optionGroups_)
        for (const char *o : g.options)
            if (qstrcmp(o, option) == 0)
                return &g;
    return nullptr;
}

void CarrierWindow::runGroupMarks(const OptionGroup &group)
{
    for (const char *option : group.options) {
        if (qstrcmp(option, group.defaultOption) == 0 || !toggle(name(option))->isChecked())
            continue;
        for (const TickHandler &t : ticks_)
            if (qstrcmp(t.control, option) == 0)
                return runTickSteps(t.onTicked);
    }
    runTickSteps(group.defaultMarks);
}

void CarrierWindow::toggleTick(const QString &control)
{
    for (const TickHandler &t : ticks_) {
        if (name(t.control) != control)
            continue;
        runTickSteps(toggle(control)->isChecked() ? t.onTicked : t.onUnticked);
        return;
    }
}

void CarrierWindow::runTickSteps(TickSteps steps)
{
    for (const TickStep &s : steps) {
        switch (s.op) {
        case TickOp::Mark:
            setText(name(s.target), s.text);
            break;
        case TickOp::Check:
            // A change runs the control's own handler at once (Qt's toggled signal).
            toggle(name(s.target))->setChecked(true);
            break;
        case TickOp::Uncheck:
            // A check box left half-ticked is cleared too.
            if (auto *check = qobject_cast<QCheckBox *>(toggle(name(s.target))))
                check->setCheckState(Qt::Unchecked);
            else
                toggle(name(s.target))->setChecked(false);
            break;
        case TickOp::Focus:
            focusControl(s.target);
            break;
        case TickOp::GroupMarks:
            if (const OptionGroup *g = groupOf(s.target))
                runGroupMarks(*g);
            break;
        }
    }
}

// ---- per-field offsets ----

void CarrierWindow::useLayout(const LayoutSpec &spec, const char *file, std::span<const FontBlock> fontBlocks)
{
    layoutSpec_ = &spec;
    layout_ = std::make_unique<LayoutFile>(LayoutFile::pathFor(platform().programFolder(), file), spec.keys);
    editor_ = std::make_unique<OffsetEditor>(*this, spec, fontBlocks);
    // A row whose name an earlier row has: by the label of the one box it moves.
    editor_->setOwnName([this](const LayoutKey &key) {
        const PrintField *moved = nullptr;
        for (const PrintField &f : parts_.carrier.print)
            if ((f.xKey && qstrcmp(f.xKey, key.key) == 0) || (f.yKey && qstrcmp(f.yKey, key.key) == 0)) {
                if (moved)
                    return QString(); // it moves several
                moved = &f;
            }
        return moved ? itemnames::captionAsName(labelBeside(QString::fromLatin1(moved->box))) : QString();
    });
}

// A key written from another key's editor box as typed (the "整体" boxes, kept in
// millimetres beside the twips): that box is its holder.
bool CarrierWindow::holderIsAnEditor(const LayoutKey &key) const
{
    if (key.kind != KeyKind::WriteOnly)
        return false;
    const QString holder = holderBox(key.key);
    for (const LayoutKey &k : layoutSpec_->keys)
        if (k.editor && holder == name(k.editor))
            return true;
    return false;
}

void CarrierWindow::addLayoutControls(std::vector<ControlSpec> &c, const char *holderPage, const char *settingsPage)
{
    for (const LayoutKey &k : layoutSpec_->keys) {
        if (holderIsAnEditor(k))
            continue;
        const ControlSpec holder = ctl::hiddenBox(names_.emplace_back(holderBox(k.key).toLatin1()).constData());
        c.push_back(holderPage ? ctl::in(holderPage, holder) : holder);
    }
    for (const ControlSpec &e : OffsetEditor::controls(*layoutSpec_, settingsPage, names_))
        c.push_back(e);
}

void CarrierWindow::prepareLayout()
{
    editor_->prepare();
    if (layoutSpec_->unlock)
        onClick(name(layoutSpec_->unlock), [this] { unlockOffsets(); });
    if (layoutSpec_->save)
        onClick(name(layoutSpec_->save), [this] { saveOffsets(); });
}

void CarrierWindow::showLayout()
{
    StoredValueReport report = layout_->readInto(*this);
    report.editPlace = tabCaptionOf(control(name(layoutSpec_->save))); // where the values are checked and saved
    editor_->nameBoxes(report.values);
    noteUnusable(report);
    editor_->show();
    layout_->keepShown(*this); // a key written but never read counts as read as the editor shows it
}

void CarrierWindow::unlockOffsets()
{
    editor_->setLocked(false);
}

void CarrierWindow::saveOffsets()
{
    // A box that holds what its key cannot take is refused: nothing is stored or
    // written, and the editor stays open on that box. Each box is read once.
    const OffsetEditor::Typed typed = editor_->read();
    if (const OffsetEditor::Refusal &refusal = typed.refusal; refusal.key) {
        message({refusal.message, QStringLiteral("信息提示"), MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        focusControl(refusal.key->editor);
        return;
    }
    const auto tellUnsaved = [this] {
        if (layout_->notText())
            message({layout_->errorString(), QStringLiteral("穆桥快递打印"), MsgIcon::Exclamation, MsgButtons::Ok,
                     MsgResult::Ok});
        else
            message({layout_->unsavedMessage(QStringLiteral("打印位置")), windowTitle(), MsgIcon::Exclamation,
                     MsgButtons::Ok, MsgResult::Ok});
    };
    if (storeAndWrite(*editor_, typed, [this] { return layout_->writeFrom(*this); }, tellUnsaved)) {
        editor_->setLocked(true);
        editor_->tellOtherCopySaved(layout_->overwritten());
    }
}

QString CarrierWindow::printedItemName(const PrintField &field, std::span<const PrintField> table,
                                       QString *specific) const
{
    // The key that moves this item alone names it best: a key shared with other
    // items (one left edge for a column of boxes) names their row, not its own;
    // an item with no key of its own is named by its label.
    const auto users = [&](const char *key) {
        return key ? std::count_if(table.begin(), table.end(), [&](const PrintField &f) {
            return (f.xKey && qstrcmp(f.xKey, key) == 0) || (f.yKey && qstrcmp(f.yKey, key) == 0);
        })
                   : 0;
    };
    const auto editorRow = [&](const char *key) {
        if (key && layoutSpec_ && editor_) {
            const QString holder = holderBox(key);
            for (const LayoutKey &k : layoutSpec_->keys)
                if (k.editor && holderBox(k.key) == holder)
                    return editor_->rowName(k);
        }
        return QString();
    };
    const char *key = users(field.yKey) == 1 ? field.yKey : users(field.xKey) == 1 ? field.xKey : nullptr;
    const QString boxName = QString::fromLatin1(field.box);
    const QLineEdit *b = box(boxName);
    const QString label = labelBeside(boxName);
    QString name = editorRow(key);
    QString own; // the item's own label, where the editor's row names it
    if (name.isEmpty() && b) {
        // A unit caption ("年", "万") follows the box it counts: that box is named by
        // it, within the caption of its line or the row of its shared key.
        if (const QString unit = itemnames::unitAfter(*b); !unit.isEmpty()) {
            QString line = editorRow(field.yKey);
            if (line.isEmpty())
                line = editorRow(field.xKey);
            if (line.isEmpty())
                line = itemnames::lineCaption(*b);
            name = line.isEmpty() ? unit : line + QStringLiteral("（") + unit + QStringLiteral("）");
        }
    } else if (!name.isEmpty() && !label.isEmpty() && !itemnames::isUnitCaption(label) && label != name) {
        own = label.contains(name) ? label : name + QLatin1Char(' ') + label;
    }
    if (name.isEmpty() && !itemnames::isUnitCaption(label))
        name = label;
    const auto is = [&](const char *box) { return box && qstrcmp(box, field.box) == 0; };
    // A tick mark's box: by the check box or option that marks it ("到付").
    for (const TickHandler &h : ticks_)
        for (const TickStep &s : h.onTicked)
            if (name.isEmpty() && s.op == TickOp::Mark && is(s.target) && !s.text.isEmpty())
                return text(QString::fromLatin1(h.control)).remove(QLatin1Char('&')).remove(QLatin1Char(' '));
    if (name.isEmpty())
        for (const FillEntry &e : parts_.carrier.fill)
            if (is(e.box))
                name = recordFieldName(e.field); // a box without a label: what it is filled with
    // A work box the window fills itself: by what it holds; else by a heading over it.
    const CarrierRoles &r = parts_.carrier.roles;
    if (name.isEmpty() && is(r.origin))
        name = QStringLiteral("始发地");
    if (name.isEmpty() && is(r.destination))
        name = QStringLiteral("目的地");
    if (name.isEmpty() && is(r.recipientAddressLine2))
        name = QStringLiteral("地址（第二行）");
    if (name.isEmpty() && b)
        name = itemnames::labelAbove(*b);
    // Words the page prints as they stand (a hidden label): by those words.
    if (const auto *words = qobject_cast<const QLabel *>(control(boxName)); name.isEmpty() && words)
        name = QStringLiteral("固定文字（%1）").arg(itemnames::captionAsName(words->text()));
    if (specific && !own.isEmpty())
        *specific = own;
    return name;
}

CarrierWindow::SideBy CarrierWindow::sideOf(const char *boxName) const
{
    // The side from where the box is filled, where it stands on the form (the
    // sender's half or the recipient's), and which line it is.
    const auto is = [&](const char *box) { return box && qstrcmp(box, boxName) == 0; };
    const QString sender = QStringLiteral("寄件人 "), recipient = QStringLiteral("收件人 ");
    SideBy side;
    for (const FillEntry &e : parts_.carrier.fill)
        if (is(e.box) && e.source != Source::Adjustment)
            side.fill = e.source == Source::Sender ? sender : recipient;
    if (const QLineEdit *b = box(QString::fromLatin1(boxName))) {
        const itemnames::PlaceSide place = itemnames::sideByPlace(*b);
        side.place = place == itemnames::PlaceSide::Sender      ? sender
                     : place == itemnames::PlaceSide::Recipient ? recipient
                                                                : QString();
    }
    const CarrierRoles &r = parts_.carrier.roles;
    if (is(r.senderPhone) || is(r.origin) || is(r.senderFax))
        side.role = sender;
    if (is(r.recipientPhone) || is(r.recipientAddress) || is(r.recipientAddressLine2) || is(r.recipientMobile) ||
        is(r.destination) || is(r.recipientFax))
        side.role = recipient;
    return side;
}

QStringList CarrierWindow::printedItemNames(std::span<const PrintField> table) const
{
    QStringList names, specific;
    std::vector<SideBy> sides;
    for (const PrintField &f : table) {
        QString more;
        names << printedItemName(f, table, &more);
        specific << more;
        sides.push_back(sideOf(f.box));
    }
    // Where the form stands a field in both halves ("电话" and "电话号码"), each
    // takes the side of its half; what fills a box says its side first, its role
    // last.
    const auto inBothHalves = [&](qsizetype i) {
        for (qsizetype j = 0; j < names.size(); ++j)
            if (!sides[j].place.isEmpty() && sides[j].place != sides[i].place && !names[j].isEmpty() &&
                !itemnames::saysItsSide(names[j]) && (names[j].contains(names[i]) || names[i].contains(names[j])))
                return true;
        return false;
    };
    QStringList side;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const SideBy &s = sides[i];
        side << (!s.fill.isEmpty() ? s.fill : !s.place.isEmpty() && inBothHalves(i) ? s.place : s.role);
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto sided = [&](const QString &n) { return n.isEmpty() || itemnames::saysItsSide(n) ? n : side[i] + n; };
        specific[i] = sided(specific[i]);
        names[i] = sided(names[i]);
    }
    // A name the carrier states is the name, as it stands.
    for (qsizetype i = 0; i < names.size(); ++i)
        for (const BoxName &n : parts_.carrier.names)
            if (qstrcmp(n.box, table[std::size_t(i)].box) == 0)
                names[i] = specific[i] = n.name;
    itemnames::makeDistinct(names, specific);
    return names;
}

bool CarrierWindow::storeAndWrite(OffsetEditor &editor, const OffsetEditor::Typed &typed,
                                  const std::function<bool()> &write, const std::function<void()> &tellUnsaved)
{
    // The holders go back as they were when the file cannot be written: the print
    // goes on with what is stored, and the editor stays open for another try.
    const QStringList held = editor.storeIntoHolders(typed);
    if (!write()) {
        editor.putBack(held);
        tellUnsaved();
        return false;
    }
    editor.show(typed); // every box shows what was stored
    return true;
}

QStringList CarrierWindow::offsetBoxNames() const
{
    QStringList names;
    if (editor_)
        for (const LayoutKey &k : layoutSpec_->keys)
            if (k.editor)
                names << editor_->boxName(k);
    return names;
}

// ---- printing ----

std::optional<PageMovePlace> CarrierWindow::pageMovePlace(const char *overallX, const char *overallY) const
{
    const QString x = QString::fromLatin1(overallX), y = QString::fromLatin1(overallY);
    if (overallX && overallY && adjustmentIsTheProgramWide_ && adjustmentBoxes_.value("djpzup") == overallX &&
        adjustmentBoxes_.value("djpzleft") == overallY)
        return PageMovePlace{.where = QStringLiteral("主窗口的“普通打印设置”"),
                             .across = QStringLiteral("“打印内容左右移动”"),
                             .down = QStringLiteral("“打印內容上下移动”"),
                             .acrossNow = number(x),
                             .downNow = number(y),
                             .note = QStringLiteral("用这个设置的其他窗口也会这样移动")};
    if (!editor_)
        return std::nullopt;
    const QString tab = QStringLiteral("“%1”").arg(tabCaptionOf(control(name(layoutSpec_->save))));
    const LayoutKey *across = nullptr, *down = nullptr;
    for (const LayoutKey &k : layoutSpec_->keys) {
        if (!k.editor || k.kind != KeyKind::Offset)
            continue;
        if (overallX && holderBox(k.key) == x)
            across = &k;
        if (overallY && holderBox(k.key) == y)
            down = &k;
    }
    if (!across || !down)
        return PageMovePlace{.where = tab};
    return PageMovePlace{.where = tab,
                         .across = QStringLiteral("“%1”").arg(editor_->boxName(*across)),
                         .down = QStringLiteral("“%1”").arg(editor_->boxName(*down)),
                         .acrossNow = number(x),
                         .downNow = number(y)};
}

void CarrierWindow::printPage(std::span<const PrintField> table, const char *overallX, const char *overallY,
                              std::span<const FontBlock> blocks, const PagePolicy &page)
{
    Printer &p = platform().printer();
    // The waybill prints whatever the service answers: on the printer's current
    // paper when the form could not be selected (the service has told the user).
    if (!page.paperForm.isEmpty())
        PaperFormService(platform()).usePaperForm(page.paperForm, this);
    if (page.width > 0 && page.height > 0)
        p.setPageSize(page.width, page.height);
    // Every position is known before anything prints: a run with nothing to put on
    // the page, or with items off it, is told first and may print nothing.
    std::vector<PlacedText> placed = placeFields(*this, table, overallX, overallY, blocks);
    const QStringList names = printedItemNames(table);
    for (std::size_t i = 0; i < placed.size() && i < table.size(); ++i)
        if (!names[qsizetype(i)].isEmpty())
            placed[i].name = names[qsizetype(i)];
    for (PlacedText &item : placed)
        if (amountBox_ && qstrcmp(item.box, amountBox_) == 0)
            item.text = insuredAmountPrinted(item.text);
    if (!printRunReady(*this, p, placed, kNothingToPrint, pageMovePlace(overallX, overallY)))
        return;
    printPlaced(p, placed);
    if (page.newPage)
        p.newPage();
    if (page.endDoc)
        p.endDoc();
    notePrinted();
}

} // namespace mq
