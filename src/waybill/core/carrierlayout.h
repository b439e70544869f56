#pragma once
#include "waybill/core/offpagequestion.h"
#include "ui/controlspec.h"
#include "ui/pagedetour.h"
#include "waybill/core/offseteditor.h"
#include <QByteArray>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace mq {

class FormWindow;
class TickEngine;
class LayoutFile;
class LoadProblems;
struct CarrierSpec;
struct FontBlock;
struct LayoutKey;
struct LayoutSpec;
struct PrintField;

// The per-field offsets of a carrier window: kept in `<file>.ini` by the keys of
// a LayoutSpec, held in hidden boxes and edited on the window's settings page;
// "修改(&M)" unlocks the editor and "保存(&S)" stores and writes what it holds.
class CarrierLayout {
public:
    // `carrier` names the boxes each key moves (a row's own name); `problems`
    // takes what the window could not use of the file.
    CarrierLayout(FormWindow &window, const LayoutSpec &spec, const char *file, std::span<const FontBlock> fontBlocks,
                  const CarrierSpec &carrier, const TickEngine &ticks, LoadProblems &problems);
    ~CarrierLayout();

    // The hidden holders (on `holderPage`, nullptr: the window itself) and the
    // editor's controls, for the build.
    void addControls(std::vector<ControlSpec> &c, const char *holderPage, const char *settingsPage);
    // After the build: the editor prepared and its buttons wired.
    void prepare();
    // The file read into the holders and the editor; what it could not use noted.
    void show();

    // "修改(&M)": the editor unlocked; the activation locks it again.
    void unlock();
    void lock();
    // "保存(&S)": a box that is no offset or size by the number rule, or an
    // over-long text, refused with the focus on its box; else every editor into
    // its holder and the file written, the boxes then showing what was stored and
    // locked. A failed write is told, the holders keep what the file holds, and
    // the editor stays open for another try.
    void save();
    // The end of every save of an offset editor (this editor's, and the envelope
    // settings' with their own checks and order).
    static bool storeAndWrite(OffsetEditor &editor, const OffsetEditor::Typed &typed,
                              const std::function<bool()> &write, const std::function<void()> &tellUnsaved);

    // The file and the editor themselves, for a window that reads, checks or writes
    // them in orders and messages of its own (the envelope settings).
    LayoutFile &file() { return *file_; }
    OffsetEditor &editor() { return *editor_; }

    // The name every box of the editor has in messages, in the order of the keys.
    QStringList boxNames() const;
    // The editor's row of `key` (nullptr or no editor box of that holder: empty).
    QString rowNameOf(const char *key) const;
    // Where the editor moves the whole page of `table` and this window alone: the
    // overall boxes `overallX`, `overallY` where both are editor offsets, else each
    // row by the same amount where every item of the table has its rows; none
    // where the editor cannot. Each opens the editor (openForMove).
    std::optional<PageMovePlace> pageMovePlace(std::span<const PrintField> table, const char *overallX,
                                               const char *overallY);
    // The editor's tab, where each item moves by itself.
    PageMovePlace itemByItem();
    // The editor's tab brought to the front with its boxes open to change; its
    // next successful "保存" brings back the page that was in front.
    void openForMove();
    // Leaves the editor openForMove() opened as 取消 would: the stored values shown
    // again, the boxes locked, back to the page the question left.
    void leaveOpened();

private:
    // Whether `key` is an offset of the editor that moves nothing the window prints
    // (kept in the file, shown on the tab): no item's key, nor the overall offset.
    bool movesNothing(const LayoutKey &key) const;
    // The names of the carrier's print table, as the print's question gives them.
    QStringList printedNames() const;
    // A key written from another key's editor box as typed (the "整体" boxes, kept
    // in millimetres beside the twips): that box is its holder.
    bool holderIsAnEditor(const LayoutKey &key) const;
    // The caption of the tab where the editor is checked and saved.
    QString editorTab() const;

    FormWindow &window_;
    const LayoutSpec &spec_;
    const CarrierSpec &carrier_;
    const TickEngine &ticks_; // the marks name the items they print (PrintedNames)
    LoadProblems &problems_;
    std::unique_ptr<LayoutFile> file_;
    std::unique_ptr<OffsetEditor> editor_;
    std::deque<QByteArray> names_; // generated control names
    PageDetour detour_;            // the page openForMove() left
};

} // namespace mq
