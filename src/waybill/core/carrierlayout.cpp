#include "waybill/core/carrierlayout.h"
#include "ui/controlname.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "printing/printfield.h"
#include "ui/controls.h"
#include "ui/pagedetour.h"
#include "waybill/core/carrierspec.h"
#include "ui/formwindow.h"
#include "waybill/core/printednames.h"
#include "waybill/core/tickengine.h"
#include "waybill/core/itemnames.h"
#include "waybill/core/rowitemname.h"
#include "waybill/core/layoutfile.h"
#include "waybill/core/loadproblems.h"
#include <QPointer>
#include <QTabWidget>
#include <algorithm>

namespace mq {

namespace {


// The caption of the tab that shows `w` ("天天快递打印设置"); empty where it stands
// on no tab.
QString tabCaptionOf(QWidget *w)
{
    const auto [tabs, page] = tabPageOf(w);
    return tabs ? tabs->tabText(tabs->indexOf(page)) : QString();
}

} // namespace

CarrierLayout::CarrierLayout(FormWindow &window, const LayoutSpec &spec, const char *file,
                             std::span<const FontBlock> fontBlocks, const CarrierSpec &carrier, const TickEngine &ticks,
                             LoadProblems &problems)
    : window_(window),
      spec_(spec),
      carrier_(carrier),
      ticks_(ticks),
      problems_(problems),
      file_(std::make_unique<LayoutFile>(LayoutFile::pathFor(window.platform().programFolder(), file), spec.keys)),
      editor_(std::make_unique<OffsetEditor>(window, spec, fontBlocks))
{
    // A row whose name an earlier row has: by the printed item it stands for, as
    // the print's question names it, else by the label of the one box it moves.
    editor_->setOwnName([this](const LayoutKey &key) {
        if (const QString item = itemnames::rowItemName(carrier_.print, printedNames(), spec_, key.side, key.row);
            !item.isEmpty())
            return item;
        const std::optional<itemnames::MovedItem> moved = itemnames::itemMovedBy(carrier_.print, key.key);
        return moved ? itemnames::captionAsName(window_.labelBeside(controlName(carrier_.print[moved->index].box)))
                     : QString();
    });
    // A value by the printed item its row stands for or it moves alone, as the
    // print's question names it; a row that moves nothing printed as that.
    editor_->setMovedItemName([this](const LayoutKey &key) {
        if (movesNothing(key))
            return itemnames::settingMovingNothing(editor_->boxName(key));
        return itemnames::offsetValueName(carrier_.print, printedNames(), spec_, key);
    });
}

bool CarrierLayout::movesNothing(const LayoutKey &key) const
{
    // A window that prints by tables of its own (the envelopes) says nothing here.
    if (carrier_.print.empty() || !key.editor || key.kind != KeyKind::Offset ||
        (key.column != Column::LeftRight && key.column != Column::UpDown))
        return false;
    const QString holder = holderBox(key.key);
    for (const char *overall : {carrier_.overallX, carrier_.overallY})
        if (overall && holder == QLatin1String(overall))
            return false;
    const auto isKey = [&](const char *k) { return k && qstrcmp(k, key.key) == 0; };
    return std::none_of(carrier_.print.begin(), carrier_.print.end(), [&](const PrintField &f) {
        return isKey(f.xKey) || isKey(f.yKey) || isKey(f.spacing);
    });
}

QStringList CarrierLayout::printedNames() const
{
    const auto rowOf = [this](const char *key) { return rowNameOf(key); };
    return PrintedNames(window_, carrier_, rowOf, ticks_.handlers()).of(carrier_.print);
}

CarrierLayout::~CarrierLayout() = default;

bool CarrierLayout::holderIsAnEditor(const LayoutKey &key) const
{
    if (key.kind != KeyKind::WriteOnly)
        return false;
    const QString holder = holderBox(key.key);
    for (const LayoutKey &k : spec_.keys)
        if (k.editor && holder == controlName(k.editor))
            return true;
    return false;
}

void CarrierLayout::addControls(std::vector<ControlSpec> &c, const char *holderPage, const char *settingsPage)
{
    for (const LayoutKey &k : spec_.keys) {
        if (holderIsAnEditor(k))
            continue;
        const ControlSpec holder = ctl::hiddenBox(names_.emplace_back(holderBox(k.key).toLatin1()).constData());
        c.push_back(holderPage ? ctl::in(holderPage, holder) : holder);
    }
    for (const ControlSpec &e : OffsetEditor::controls(spec_, settingsPage, names_))
        c.push_back(e);
}

void CarrierLayout::prepare()
{
    editor_->prepare();
    if (spec_.unlock)
        window_.onClick(controlName(spec_.unlock), [this] { unlock(); });
    if (spec_.save)
        window_.onClick(controlName(spec_.save), [this] { save(); });
}

QString CarrierLayout::editorTab() const
{
    return tabCaptionOf(window_.control(controlName(spec_.save)));
}

void CarrierLayout::show()
{
    StoredValueReport report = file_->readInto(window_);
    report.editPlace = editorTab(); // where the values are checked and saved
    editor_->nameBoxes(report.values);
    problems_.noteUnusable(report);
    editor_->show();
    file_->keepShown(window_); // a key written but never read counts as read as the editor shows it
}

void CarrierLayout::unlock()
{
    editor_->setLocked(false);
}

void CarrierLayout::lock()
{
    editor_->setLocked(true);
}

void CarrierLayout::save()
{
    // A box that holds what its key cannot take is refused: nothing is stored or
    // written, and the editor stays open on that box. Each box is read once.
    const OffsetEditor::Typed typed = editor_->read();
    if (const OffsetEditor::Refusal &refusal = typed.refusal; refusal.key) {
        window_.message(
            {refusal.message, QStringLiteral("信息提示"), MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        window_.focusControl(refusal.key->editor);
        return;
    }
    const auto tellUnsaved = [this] {
        if (file_->notText())
            window_.message({file_->errorString(), QStringLiteral("穆桥快递打印"), MsgIcon::Exclamation,
                             MsgButtons::Ok, MsgResult::Ok});
        else
            window_.message({file_->unsavedMessage(QStringLiteral("打印位置")), window_.windowTitle(),
                             MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok});
    };
    if (storeAndWrite(*editor_, typed, [this] { return file_->writeFrom(window_); }, tellUnsaved)) {
        editor_->setLocked(true);
        editor_->tellOtherCopySaved(file_->overwritten());
        detour_.back(); // opened from a print's question: back to the waybill, as typed
    }
}

bool CarrierLayout::storeAndWrite(OffsetEditor &editor, const OffsetEditor::Typed &typed,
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

QStringList CarrierLayout::boxNames() const
{
    QStringList names;
    for (const LayoutKey &k : spec_.keys)
        if (k.editor)
            names << editor_->valueName(k);
    return names;
}

QString CarrierLayout::rowNameOf(const char *key) const
{
    if (key) {
        const QString holder = holderBox(key);
        for (const LayoutKey &k : spec_.keys)
            if (k.editor && holderBox(k.key) == holder)
                return editor_->rowName(k);
    }
    return QString();
}

std::optional<PageMovePlace> CarrierLayout::pageMovePlace(std::span<const PrintField> table, const char *overallX,
                                                          const char *overallY)
{
    const QString x = QString::fromLatin1(overallX), y = QString::fromLatin1(overallY);
    const QString tab = QStringLiteral("“%1”").arg(editorTab());
    // The editor's offset on one axis that `box` holds, if any.
    const auto editorOffset = [&](const char *box, Column column) -> const LayoutKey * {
        if (!box)
            return nullptr;
        const QString holder = QString::fromLatin1(box);
        for (const LayoutKey &k : spec_.keys)
            if (k.editor && k.kind == KeyKind::Offset && k.column == column && holderBox(k.key) == holder)
                return &k;
        return nullptr;
    };
    const LayoutKey *across = editorOffset(overallX, Column::LeftRight);
    const LayoutKey *down = editorOffset(overallY, Column::UpDown);
    const auto open = [this] { openForMove(); };
    if (across && down)
        return PageMovePlace{.where = tab,
                             .across = QStringLiteral("“%1”").arg(editor_->boxName(*across)),
                             .down = QStringLiteral("“%1”").arg(editor_->boxName(*down)),
                             .acrossNow = window_.number(x),
                             .downNow = window_.number(y),
                             .open = open};
    // No box moves the page, but where every item has its own rows on the editor,
    // moving each row by the same amount moves the page, and this window alone.
    const bool everyItemOnRows = !table.empty() && std::all_of(table.begin(), table.end(), [&](const PrintField &f) {
        return editorOffset(f.xKey, Column::LeftRight) && editorOffset(f.yKey, Column::UpDown);
    });
    if (everyItemOnRows)
        return PageMovePlace{.where = tab,
                             .across = QStringLiteral("各行的“左右”"),
                             .down = QStringLiteral("各行的“上下”"),
                             .eachOf = true,
                             .open = open};
    return std::nullopt;
}

PageMovePlace CarrierLayout::itemByItem()
{
    return PageMovePlace{.where = QStringLiteral("“%1”").arg(editorTab()), .open = [this] { openForMove(); }};
}

void CarrierLayout::leaveOpened()
{
    editor().show();
    lock();
    detour_.back();
}

void CarrierLayout::openForMove()
{
    detour_.go(window_.control(controlName(spec_.save)));
    unlock();
    // The first box of the editor takes the typing.
    for (const LayoutKey &k : spec_.keys)
        if (k.editor && k.kind == KeyKind::Offset) {
            window_.focusControl(k.editor);
            break;
        }
}

} // namespace mq
