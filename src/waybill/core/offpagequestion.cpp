#include "waybill/core/offpagequestion.h"
#include "printing/numberrule.h"
#include "printing/printer.h"
#include "printing/textrules.h"
#include "printing/twips.h"
#include "records/tableset.h"
#include <QPageSize>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace mq {

namespace {

// Millimetres of paper: the true millimetre (an inch is 25.4 of them), not the
// 57 twips the offset editors count as one.
constexpr double kTwipsPerPaperMillimetre = kTwipsPerInch / 25.4;

// A length in twips as the message shows it: millimetres of `twipsPerMillimetre`
// twips, to one decimal.
QString millimetres(double twips, double twipsPerMillimetre = kTwipsPerMillimetre)
{
    const double mm = twips / twipsPerMillimetre;
    if (!std::isfinite(mm) || std::abs(mm) >= 1e6)
        return mm < 0 ? QStringLiteral("-999999 以下") : QStringLiteral("999999 以上");
    return writtenNumber(std::round(mm * 10) / 10);
}

QString paperMillimetres(double twips)
{
    return millimetres(twips, kTwipsPerPaperMillimetre);
}

// A size of the paper or its printable area: whole millimetres where it is within
// 0.2 of them (A4 from a PDF's 595 points is 209.9 wide), else to one decimal.
QString sheetMillimetres(double twips)
{
    const double mm = twips / kTwipsPerPaperMillimetre;
    return std::isfinite(mm) && std::abs(mm - std::round(mm)) <= 0.2 ? millimetres(std::round(mm), 1)
                                                                      : paperMillimetres(twips);
}

// A paper of one of the usual sizes: its name as the message gives it and its
// own size in millimetres, as it lies.
struct NamedPaper {
    QString name; // "A4 纸", "A4 纸横放"
    QSizeF millimetres;
};

// The usual size `twips` is either way round (within a millimetre); nullopt for
// any other paper.
std::optional<NamedPaper> namedPaper(const QSizeF &twips)
{
    struct Named {
        QPageSize::PageSizeId id;
        const char *name;
    };
    static constexpr Named kNamed[] = {{QPageSize::A3, "A3"},         {QPageSize::A4, "A4"},
                                       {QPageSize::A5, "A5"},         {QPageSize::B5, "B5"},
                                       {QPageSize::Letter, "Letter"}, {QPageSize::Legal, "Legal"}};
    const QSizeF mm = twips / kTwipsPerPaperMillimetre;
    const bool landscape = mm.width() > mm.height();
    const QSizeF upright = landscape ? mm.transposed() : mm;
    for (const Named &n : kNamed) {
        const QSizeF size = QPageSize::size(n.id, QPageSize::Millimeter);
        // Written so that a size that is no number matches none.
        if (std::abs(size.width() - upright.width()) <= 1 && std::abs(size.height() - upright.height()) <= 1)
            return NamedPaper{QLatin1String(n.name) + (landscape ? QStringLiteral(" 纸横放") : QStringLiteral(" 纸")),
                              landscape ? size.transposed() : size};
    }
    return std::nullopt;
}

// "宽 35.3 毫米、高 17.6 毫米" where the printable area is the whole paper,
// "A4 纸，宽 210 毫米、高 297 毫米" on a usual paper, and with a border the
// printer cannot print on "A4 纸 210 × 297 毫米，可打印范围宽 202 毫米、高 288.6 毫米".
QString paperWords(const Printer &printer)
{
    const QSizeF area = printableArea(printer).size(), paper = paperArea(printer).size();
    const QString w = sheetMillimetres(area.width()), h = sheetMillimetres(area.height());
    const bool wholePaper = w == sheetMillimetres(paper.width()) && h == sheetMillimetres(paper.height());
    const std::optional<NamedPaper> named = namedPaper(paper);
    if (wholePaper && !named)
        return QStringLiteral("宽 %1 毫米、高 %2 毫米").arg(w, h);
    // A named paper by its own size: Letter is 215.9 wide, not 216.
    const QString pw = named ? millimetres(named->millimetres.width(), 1) : sheetMillimetres(paper.width());
    const QString ph = named ? millimetres(named->millimetres.height(), 1) : sheetMillimetres(paper.height());
    const QString name = named ? named->name : QStringLiteral("纸张");
    if (wholePaper)
        return QStringLiteral("%1，宽 %2 毫米、高 %3 毫米").arg(name, pw, ph);
    return QStringLiteral("%1 %2 × %3 毫米，可打印范围宽 %4 毫米、高 %5 毫米").arg(name, pw, ph, w, h);
}

QString causeWords(OffPageCause cause, int fits)
{
    switch (cause) {
    case OffPageCause::Margin:
        return QStringLiteral("在打印机打印不到的纸边上");
    case OffPageCause::Shifted:
        return QStringLiteral("打印机从纸边以内才开始打印，整页随之错开，这一项被挤出了纸张");
    case OffPageCause::TooLong:
        return QStringLiteral("文字太长，从这里到可打印范围的边上只放得下 %1 个字").arg(fits);
    case OffPageCause::Position:
        return QStringLiteral("位置在纸张以外");
    case OffPageCause::BorderCut:
        return QStringLiteral("打印机打印不到纸边，从这里到可打印范围的边上只放得下 %1 个字").arg(fits);
    }
    return {};
}

// "打印机“…”的纸边有 4.2 毫米打印不到", each edge named where they differ.
QString marginSentence(const Printer &printer)
{
    const QMarginsF m = printer.unprintableMargins();
    const QString l = paperMillimetres(m.left()), t = paperMillimetres(m.top()), r = paperMillimetres(m.right()),
                  b = paperMillimetres(m.bottom());
    const QString edges = l == t && t == r && r == b
                              ? QStringLiteral("有 %1 毫米").arg(l)
                              : QStringLiteral("（左 %1、上 %2、右 %3、下 %4 毫米）").arg(l, t, r, b);
    return QStringLiteral("打印机“%1”的纸边%2打印不到。").arg(printer.deviceName(), edges);
}

// "3" for a move of 3 millimetres either way.
QString moveMillimetres(double twips)
{
    return writtenNumber(std::round(std::abs(twips) / kTwipsPerMillimetre));
}

// "向左移 3 毫米、向上移 1 毫米".
QString moveWords(const PageMove &move)
{
    QStringList parts;
    if (move.dx != 0)
        parts << (move.dx < 0 ? QStringLiteral("向左移 %1 毫米") : QStringLiteral("向右移 %1 毫米")).arg(moveMillimetres(move.dx));
    if (move.dy != 0)
        parts << (move.dy < 0 ? QStringLiteral("向上移 %1 毫米") : QStringLiteral("向下移 %1 毫米")).arg(moveMillimetres(move.dy));
    return parts.join(QStringLiteral("、"));
}

// How to set `move` at `place`: each box to its new value, or each of several
// boxes by the move.
QString settingWords(const PageMove &move, const PageMovePlace &place)
{
    QStringList changes;
    const auto change = [&](const QString &what, double now, double by) {
        if (by == 0)
            return;
        if (place.eachOf)
            changes << (by < 0 ? QStringLiteral("%1都减少 %2") : QStringLiteral("%1都增加 %2")).arg(what, moveMillimetres(by));
        else
            changes << QStringLiteral("%1改为 %2").arg(what,
                                                     writtenNumber(std::round((now + by) / kTwipsPerMillimetre * 100) / 100));
    };
    if (place.across.isEmpty() && place.down.isEmpty())
        return QStringLiteral("这个窗口没有移动整页的设置，请在%1中按“修改”，把各项都这样移动，按“保存”后再打印。")
            .arg(place.where);
    change(place.across, place.acrossNow, move.dx);
    change(place.down, place.downNow, move.dy);
    QString s = QStringLiteral("请在%1中按“修改”，把%2（毫米），按“保存”后再打印。")
                    .arg(place.where, changes.join(QStringLiteral("，")));
    if (place.otherWindows > 0)
        s += QStringLiteral("这个设置是整个程序的：另外 %1 个窗口打印的内容也会%2，它们的单子会偏离格子，"
                            "除非把它们的纸在打印机里也同样挪动。")
                 .arg(place.otherWindows)
                 .arg(moveWords(move));
    if (!place.sharedWith.isEmpty())
        s += QStringLiteral("%1也用这些设置：它们打印的内容也会%2，打印它们时纸也要同样挪动。").arg(place.sharedWith, moveWords(move));
    return s;
}

// Where a move is larger than the printer's border on its side, the items leave
// their boxes by more than the border shifted them: the paper has to move with
// them. "" where the move keeps within the border.
QString paperMoveWords(const Printer &printer, const PageMove &move)
{
    const QMarginsF border = printer.unprintableMargins();
    const double acrossBorder = move.dx < 0 ? border.left() : border.right();
    const double downBorder = move.dy < 0 ? border.top() : border.bottom();
    if (std::abs(move.dx) <= acrossBorder && std::abs(move.dy) <= downBorder)
        return {};
    const QString why = acrossBorder > 0 || downBorder > 0
                            ? QStringLiteral("这样移动超过了打印机打印不到的纸边，各项会离开单子上的格子")
                            : QStringLiteral("这样移动后各项会离开单子上的格子");
    return QStringLiteral("%1：请同时把纸在打印机里也%2放。").arg(why, moveWords(move));
}

// The items of `items` as a list of their names (their text where they have none).
QString itemList(const std::vector<PlacedText> &items)
{
    QStringList names;
    for (const PlacedText &t : items)
        names << (t.name.isEmpty() ? QStringLiteral("“%1”").arg(cutShort(t.text, 12)) : t.name);
    return names.join(QStringLiteral("、"));
}

// Whether `text` shows the sender a new database starts with (the sample company
// or address of `bssz`), which the user replaces with the own company's.
bool showsTheSampleSender(const QString &text)
{
    static const QStringList samples = [] {
        // Databases made by earlier versions started with a longer sample company.
        QStringList values = {QStringLiteral("示例公司（请在【本司设置】中修改）")};
        const TableDef *senders = TableSet::find(QStringLiteral("bssz"));
        if (!senders)
            return values;
        for (const QString &field : {QStringLiteral("gsmc"), QStringLiteral("dzh")}) {
            const qsizetype column = senders->columns.indexOf(field);
            for (const QStringList &row : senders->firstRows)
                if (column >= 0 && column < row.size())
                    values << row[column];
        }
        return values;
    }();
    return std::any_of(samples.cbegin(), samples.cend(), [&](const QString &v) { return text.contains(v); });
}

// The moves the settings at `place` can still make: their range less what they
// hold now. Each row by itself, or each item by its own rows: the rows' own
// ranges are checked where they are typed.
PageMoveRange rangeAt(const std::optional<PageMovePlace> &place)
{
    PageMoveRange range;
    if (!place || place->eachOf)
        return range;
    const double largest = kLargestOffsetMillimetres * kTwipsPerMillimetre;
    if (!place->across.isEmpty()) {
        range.leftmost = -largest - place->acrossNow;
        range.rightmost = largest - place->acrossNow;
    }
    if (!place->down.isEmpty()) {
        range.upmost = -largest - place->downNow;
        range.downmost = largest - place->downNow;
    }
    return range;
}

OffPageFindings findingsAt(const Printer &printer, const std::vector<PlacedText> &off,
                           std::span<const PlacedText> placed, const std::optional<PageMovePlace> &place)
{
    return findOffPage(printer, off, placed, place ? place->fixedBoxes : QStringList(), rangeAt(place));
}

// The cure of the texts too long for their room that no move prints whole. The
// program's sample sender is filled in in 【本司设置】; any other is shortened.
QString tooLongWords(const OffPageFindings &found)
{
    std::vector<PlacedText> samples, others;
    // The sample sender is to be filled in whether or not a move prints it whole.
    for (const OffPageFindings::Item &i : found.items)
        if (isTooLongForItsRoom(i.cause) && showsTheSampleSender(i.item.text))
            samples.push_back(i.item);
        else if (isTooLongForItsRoom(i.cause) && !i.moved)
            others.push_back(i.item);
    QString s;
    if (!samples.empty())
        s += QStringLiteral("%1是程序自带的示例本司信息：请在主窗口的【本司设置】中填写本司的信息。").arg(itemList(samples));
    if (!others.empty())
        s += QStringLiteral("移动整页不能让太长的文字打印全：请把%1缩短到放得下的字数。").arg(itemList(others));
    return s;
}

} // namespace

QString offPageAccount(const Printer &printer, const std::vector<PlacedText> &off, std::span<const PlacedText> placed,
                       const std::optional<PageMovePlace> &place)
{
    constexpr std::size_t kNamedAtMost = 8;
    const OffPageFindings found = findingsAt(printer, off, placed, place);
    QString items;
    for (std::size_t i = 0; i < found.items.size() && i < kNamedAtMost; ++i) {
        const PlacedText &t = found.items[i].item;
        items += QStringLiteral("%1“%2”：距左 %3 毫米，距上 %4 毫米，%5\n")
                     .arg(t.name, cutShort(t.text, 12), millimetres(t.at.x), millimetres(t.at.y),
                          causeWords(found.items[i].cause, found.items[i].fits));
    }
    if (off.size() > kNamedAtMost)
        items += QStringLiteral("……共 %1 项\n").arg(off.size());
    // Where an item starts is in the offsets' millimetres; the paper in true ones.
    const QSizeF area = printer.printableSize();
    QString text = QStringLiteral("下列内容超出纸张的可打印范围（%1），打印不出来或打印不全：\n%2").arg(paperWords(printer), items);
    if (found.borderIsACause)
        text += QStringLiteral("原因：") + marginSentence(printer) + QLatin1Char('\n');
    // Items the window's settings do not move are told apart, and so are texts
    // too long for their room; the move is the rest's.
    if (!found.unmovable.empty())
        text += QStringLiteral("%1的位置是固定的，不随任何设置移动：没有哪个设置能让它打印在这台打印机的纸上。")
                    .arg(itemList(found.unmovable));
    text += tooLongWords(found);
    if (found.served.empty())
        return text + QLatin1Char('\n');
    if (const std::optional<PageMove> &move = found.move) {
        text += (found.tooLong ? QStringLiteral("办法：把整页%1就能让其余各项都打印出来。")
                               : QStringLiteral("办法：把整页%1就能都打印出来。"))
                    .arg(moveWords(*move));
        text += place ? settingWords(*move, *place) : QStringLiteral("这个窗口没有移动整页的设置。");
        text += paperMoveWords(printer, *move);
    } else {
        const QRectF &ink = found.movableInk;
        text += QStringLiteral("整页怎样移动都不能让这些内容都打印出来");
        if (ink.width() > area.width())
            text += QStringLiteral("：要打印的内容宽 %1 毫米，可打印范围只有 %2 毫米宽")
                        .arg(paperMillimetres(ink.width()), sheetMillimetres(area.width()));
        else if (ink.height() > area.height())
            text += QStringLiteral("：要打印的内容高 %1 毫米，可打印范围只有 %2 毫米高")
                        .arg(paperMillimetres(ink.height()), sheetMillimetres(area.height()));
        // The numbers to check are where this window keeps its places.
        const QString numbers = place && !place->where.isEmpty() ? QStringLiteral("%1中的数值").arg(place->where)
                                                                 : QStringLiteral("各项位置的数值");
        text += QStringLiteral("。请检查%1。").arg(numbers);
    }
    return text + QLatin1Char('\n');
}

QString offPageMessage(const Printer &printer, const std::vector<PlacedText> &off, std::span<const PlacedText> placed,
                       const std::optional<PageMovePlace> &place)
{
    return offPageAccount(printer, off, placed, place) + QStringLiteral("仍要打印吗？");
}

bool offPageSettingHelps(const Printer &printer, const std::vector<PlacedText> &off, std::span<const PlacedText> placed,
                      const PageMovePlace &place)
{
    return !findingsAt(printer, off, placed, place).served.empty();
}

const QString &OffPageQuestion::openButton()
{
    static const QString caption = QStringLiteral("修改设置");
    return caption;
}

const QStringList &OffPageQuestion::buttons()
{
    static const QStringList captions = {QStringLiteral("仍然打印"), openButton(), QStringLiteral("不打印")};
    return captions;
}

const QStringList &OffPageQuestion::buttonsWithoutSetting()
{
    static const QStringList captions = {QStringLiteral("仍然打印"), QStringLiteral("不打印")};
    return captions;
}

} // namespace mq
