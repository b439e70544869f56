#pragma once
#include "printing/runcheck.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace mq {

class Printer;

// The message of a run that would put nothing on the page.
inline const QString kNothingToPrint = QStringLiteral("没有可打印的内容：要打印的各项都是空的。");

// Where a window lets the user move the whole of what it prints, in the window's
// own words.
struct PageMovePlace {
    QString where = {};  // "主窗口的“普通打印设置”"; with neither box: where each item moves by itself
    QString across = {}; // what moves everything to the right: "“打印内容左右移动”"
    QString down = {};   // what moves everything down
    double acrossNow = 0, downNow = 0; // what they hold now, in twips
    bool eachOf = false;               // across and down name several boxes, each to change by the move
    // A setting of the whole program: how many other windows it moves as well
    // (their forms then sit that far off their boxes too); 0: it moves this window only.
    int otherWindows = 0;
    // What else prints by these settings though the window does not print it now
    // ("横向打印的信封"): told with a move, which moves it too. Empty: nothing.
    QString sharedWith = {};
    // Boxes whose items these settings do not move (the digits of a post code in
    // fixed places): a move is worked out without them, and one of them off the
    // page is told that no setting brings it on.
    QStringList fixedBoxes = {};
    // Opens the setting over the window, its boxes open to change; the window goes
    // on as typed. Empty: the window cannot open it from its question.
    std::function<void()> open = {};
};

// The question of a run with items off the page (findOffPage, told): each item
// named as the user knows it (PlacedText::name; nothing where it has none), with
// its text, where it starts (in the offsets' millimetres of 57 twips) and why it
// does not print whole (a text too long for its room: how many characters fit);
// the printable area's size (in true millimetres, a usual paper by its name); the
// printer's margins where they are the cause (also where they cut a text short
// that a printer without them prints whole); then the cure: the least move of
// the whole page, within the range of the settings at `place`, that brings every
// item of `placed` inside (placed empty: the items off the page) and where to set
// it (`place`; none: in the offsets of each item), with what else it moves, or
// that no move can; a text too long for its room that no such move brings inside
// whole is to be shortened (the program's sample sender filled in in 【本司设置】). offPageMessage() ends "仍要打印吗？"; offPageAccount() is all before it.
QString offPageAccount(const Printer &printer, const std::vector<PlacedText> &off,
                       std::span<const PlacedText> placed = {}, const std::optional<PageMovePlace> &place = {});
QString offPageMessage(const Printer &printer, const std::vector<PlacedText> &off,
                       std::span<const PlacedText> placed = {}, const std::optional<PageMovePlace> &place = {});

// Whether the cure the question gives is a change of a setting at `place`: a move of
// the page, or its numbers checked, for an item off the page that is not in a
// fixed place nor a text too long for its room that no move brings inside. Only
// then does the question offer to open it.
bool offPageSettingHelps(const Printer &printer, const std::vector<PlacedText> &off, std::span<const PlacedText> placed,
                      const PageMovePlace &place);

// The buttons of a single print's question.
struct OffPageQuestion {
    static const QString &openButton(); // "修改设置"
    // "仍然打印", "修改设置", "不打印": where the setting the advice names can be opened.
    static const QStringList &buttons();
    // "仍然打印", "不打印": where no setting helps (a text too long, a box in a fixed place).
    static const QStringList &buttonsWithoutSetting();
};

} // namespace mq
