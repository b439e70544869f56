#pragma once
#include "platform/storedvaluereport.h"
#include "ui/controlspec.h"
#include "waybill/core/waybillspec.h"
#include <QByteArray>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace mq {

class FormWindow;

// The settings tab of a carrier window: per printed field or group one "左右"
// and/or one "上下" box in millimetres (57 twips each), a size combo per font
// block in the "字号" column, a text box per free-text key. The values live in the
// hidden holder boxes (offsets in twips); this editor shows them, unlocks the
// editors, and on save checks the sizes and turns the millimetres back into twips.
class OffsetEditor {
public:
    // `blocks` name the size combos in messages (a size key's block).
    OffsetEditor(FormWindow &window, const LayoutSpec &spec, std::span<const FontBlock> blocks = {});

    // The controls of the tab, placed on the tab page `page`. Generated names are
    // kept in `names`, which must outlive the build.
    static std::vector<ControlSpec> controls(const LayoutSpec &spec, const char *page, std::deque<QByteArray> &names);
    // After the build: the size combos take typing.
    void prepare();

    // Every editor from its holder: offsets as twips / 57, written unrounded; sizes
    // and texts as they stand.
    void show();
    void setLocked(bool locked);
    bool locked() const { return locked_; }
    // The longest text a text key may hold, in characters: the settings file gives
    // back no more.
    static constexpr int kLongestText = 255;
    // The first editor box that holds what its key cannot take: an offset that is
    // no number of millimetres within range, a size that is no size in points, a
    // text longer than kLongestText. `message` names the box and what it takes.
    struct Refusal {
        const LayoutKey *key = nullptr;
        QString message;
    };
    // The editor boxes as typed, each offset and size box read once by the number
    // rule: the first refusal, and per layout key the number its holder is to
    // hold (an offset in twips, a size in points; nullopt for a key that holds
    // text or has no editor, and for a refused box).
    struct Typed {
        Refusal refusal;
        std::vector<std::optional<double>> numbers;
    };
    Typed read() const;
    // Every holder from its editor: offsets and sizes as `typed` read them (twips
    // and points, in their written form), texts as typed. Call only when
    // typed.refusal found nothing; show(typed) then puts what was stored back into
    // the boxes. Returns what every key's holder held before, for putBack() when
    // the file cannot be written.
    QStringList storeIntoHolders(const Typed &typed);
    void putBack(const QStringList &held);
    // After storeIntoHolders(typed): every editor shows what its holder now holds,
    // the offsets from the twips `typed` read rather than from the holders' text.
    void show(const Typed &typed);
    // The box's name in messages: its row and its column ("收件人地址 左右"); a
    // size combo by its block ("其他项目 字号").
    QString boxName(const LayoutKey &key) const;
    // The row a key's editor stands in, without the blanks that align it ("单位名称").
    QString rowName(const LayoutKey &key) const;
    // What the window calls the one box a key moves ("寄件人签名"; empty: none):
    // names a row whose name an earlier row of its side already has.
    void setOwnName(std::function<QString(const LayoutKey &)> name) { ownName_ = std::move(name); }
    // The name of a key's value where it moves one printed item alone: that item
    // as the question before a print names it, and the axis ("寄件人姓名 左右";
    // empty: it moves none or several).
    void setMovedItemName(std::function<QString(const LayoutKey &)> name) { movedItemName_ = std::move(name); }

    // A key's value as the messages about stored values and about another copy's
    // save name it: by the printed item it moves alone, else by its editor box
    // (an offset by its axis, "发件人地址 上下"); empty for a key that moves no
    // item alone and has no box.
    QString valueName(const LayoutKey &key) const;
    // Each value takes its key's valueName().
    void nameBoxes(QList<UnusableValue> &values) const;
    // After a save that set `keys` over values another copy of the program had
    // saved since this window read them: tells the user which ones now hold this
    // save's values, each by its valueName() (a key written from another key's
    // box by that key's), a key without one by the key itself. Nothing for no key.
    void tellOtherCopySaved(const QStringList &keys) const;

private:
    // Every editor from its holder; an offset with a number in `twips` (by key) is
    // shown from that number.
    void showHeld(std::span<const std::optional<double>> twips);
    // A key as tellOtherCopySaved() names it.
    QString savedValueName(const QString &key) const;
    // The key's row, after its side's heading where both sides have a row of that
    // name, then `column` (see editorBoxName).
    QString rowAndColumn(const LayoutKey &key, const QString &column) const;

    // The key's row, told apart from an earlier row of its side with the same name.
    QString distinctRow(const LayoutKey &key) const;

    FormWindow &window_;
    const LayoutSpec &spec_;
    std::function<QString(const LayoutKey &)> ownName_;
    std::function<QString(const LayoutKey &)> movedItemName_;
    std::span<const FontBlock> blocks_;
    bool locked_ = false; // as built, until setLocked()
};

} // namespace mq
