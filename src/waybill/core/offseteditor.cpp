/*
 * Builds the grid of boxes in which a window's print offsets, font sizes and texts are edited, and
 * moves their values between those boxes and the holder boxes that keep them. controls() lays the
 * grid out from the layout's keys, prepare() makes the size combos editable, and show() fills the
 * boxes from the holders. On a save, read() checks what was typed without changing anything,
 * storeIntoHolders() copies it over and returns the former contents, and putBack() restores them.
 * Offsets are millimetres in the editor but twips in the holders. Lists of numbers and held texts
 * run parallel to spec_.keys, so the index of a key ties these steps together.
 */
#include "waybill/core/offseteditor.h"
#include "ui/controlname.h"
#include "waybill/core/editorboxname.h"
#include "waybill/core/itemnames.h"
#include "platform/dialogs.h"
#include "platform/othercopynote.h"
#include "printing/numberrule.h"
#include "printing/textrules.h"
#include "printing/twips.h"
#include "ui/controls.h"
#include "ui/formwindow.h"
#include "printing/fontsize.h"
#include <QComboBox>
#include <algorithm>
#include <QLineEdit>

namespace mq {

namespace {

// Positions and sizes are in twips. Row r of either side has its boxes at kFirstRowTop + r *
// editorRowStep, so labels and boxes line up as long as both use this sum.
constexpr int kFirstRowTop = 1560;
constexpr int kBoxW = 735, kBoxH = 375;
constexpr int kHeadTop = 1200;
constexpr int kColumnStep = 720;
constexpr int kContentW = 1455; // a free-text box (Column::Content)

struct SideGeometry {
    int heading;   // left of the vertical group heading
    int label;     // left of the row names
    int labelW;
    int leftRight; // left of the 左右 boxes
    int upDown;    // left of the 上下 boxes
    int size;      // left of the 字号 combos

    int column(Column c) const
    {
        switch (c) {
        case Column::LeftRight:
            return leftRight;
        case Column::UpDown:
            return upDown;
        case Column::Size:
            break;
        case Column::Content:
            // A content box has no left edge of its own in the geometry: it stands one step right
            // of the sizes, on the sender side at 4560 + 720 = 5280.
            return size + kColumnStep;
        }
        return size;
    }
};
constexpr SideGeometry kSender{1680, 2040, 1035, 3120, 3840, 4560};
constexpr SideGeometry kRecipient{4680, 4980, 855, 5880, 6600, 7320};

// A row name's width at the editor's 9 points: a Chinese character is 12 pixels.
constexpr int kTwipsPerRowChar = 180;

// The recipient side moves right by the sender's size column; its row names'
// column widens (and its boxes move right) where a row name is longer than the
// column, so that no row name is cut.
SideGeometry recipientGeometry(const LayoutSpec &spec)
{
    // Five characters need 5 * 180 + 60 = 960 twips, 105 more than the 855 of the column, so the
    // boxes move from 5880 to 5985, or to 6705 when the sender has a size column. Four characters
    // need 780 and change nothing.
    int longest = 0;
    for (const QString &row : spec.recipientRows)
        longest = std::max(longest, charLength(row));
    const int wider = std::max(0, longest * kTwipsPerRowChar + 60 - kRecipient.labelW);
    const int d = spec.senderSide.size.isEmpty() ? 0 : kColumnStep;
    // The heading and the row names move by d alone; the boxes also move by the widening, since
    // they stand to the right of the widened column.
    return {kRecipient.heading + d, kRecipient.label + d,           kRecipient.labelW + wider,
            kRecipient.leftRight + d + wider, kRecipient.upDown + d + wider, kRecipient.size + d + wider};
}

// A heading written top to bottom.
QString vertical(const QString &s)
{
    QString out;
    for (QChar c : s)
        if (c != QLatin1Char(' '))
            out += (out.isEmpty() ? QString() : QStringLiteral("\n")) + c;
    return out;
}

// Tells whether a side needs the head of the content column; a key without an editor box does not
// count, as it puts nothing in the grid.
bool hasContentColumn(const LayoutSpec &spec, Side side)
{
    for (const LayoutKey &k : spec.keys)
        if (k.editor && k.column == Column::Content && k.side == side)
            return true;
    return false;
}

// The keys whose number is converted between box and holder. Sizes and texts read the same in
// both, so they are copied without conversion.
bool inMillimetres(const LayoutKey &k)
{
    return k.editor && (k.kind == KeyKind::Offset);
}

} // namespace

OffsetEditor::OffsetEditor(FormWindow &window, const LayoutSpec &spec, std::span<const FontBlock> blocks)
    : window_(window), spec_(spec), blocks_(blocks)
{
}

std::vector<ControlSpec> OffsetEditor::controls(const LayoutSpec &spec, const char *page, std::deque<QByteArray> &names)
{
    using namespace ctl;
    // The labels get bare pointers into these byte arrays. A deque does not move its elements when
    // it grows at the end, so earlier pointers stay good, but the caller's deque must outlive the
    // use of the specs.
    auto named = [&names](const QString &n) { return names.emplace_back(n.toLatin1()).constData(); };
    std::vector<ControlSpec> out;
    auto add = [&](ControlSpec c) { out.push_back(in(page, c)); };

    const SideGeometry recipient = recipientGeometry(spec);
    const struct {
        const SideGeometry &g;
        const QStringList &rows;
        const EditorSide &side;
        bool upDown;
        const char *prefix;
    } sides[] = {
        {kSender, spec.senderRows, spec.senderSide, true, "Sender"},
        {recipient, spec.recipientRows, spec.recipientSide, spec.recipientUpDown, "Recipient"},
    };
    for (const auto &s : sides) {
        const QString p = QString::fromLatin1(s.prefix);
        add(label(named(p + QStringLiteral("Heading")), vertical(s.side.heading), s.g.heading, 1680, 255, 1455));
        add(label(named(p + QStringLiteral("Content")), s.side.content, s.g.label, kHeadTop, s.g.labelW));
        if (!s.side.leftRight.isEmpty())
            add(label(named(p + QStringLiteral("LeftRight")), s.side.leftRight, s.g.leftRight, kHeadTop, kBoxW));
        if (s.upDown && !s.side.upDown.isEmpty())
            add(label(named(p + QStringLiteral("UpDown")), s.side.upDown, s.g.upDown, kHeadTop, kBoxW));
        if (!s.side.size.isEmpty())
            add(label(named(p + QStringLiteral("Size")), s.side.size, s.g.size, kHeadTop, kBoxW));
        // The sides are told apart by the address of their geometry, which works because g is a
        // reference to kSender itself and not a copy.
        if (hasContentColumn(spec, &s.g == &kSender ? Side::Sender : Side::Recipient))
            add(label(named(p + QStringLiteral("ContentColumn")), spec.contentHead, s.g.column(Column::Content),
                      kHeadTop, kBoxW));
        // Row names sit 60 twips below the top of their boxes.
        for (int r = 0; r < s.rows.size(); ++r)
            add(label(named(p + QStringLiteral("Row") + QString::number(r)), s.rows[r], s.g.label,
                      kFirstRowTop + r * spec.editorRowStep + 60, s.g.labelW));
    }
    // One box for each key that has an editor, placed by its side, column and row. Keys without
    // one are held by the window but not edited here.
    for (const LayoutKey &k : spec.keys) {
        if (!k.editor)
            continue;
        const SideGeometry &g = k.side == Side::Sender ? kSender : recipient;
        const int top = kFirstRowTop + k.row * spec.editorRowStep;
        if (k.kind == KeyKind::Size)
            add({Kind::Combo, k.editor, fontSizeChoices().join(QLatin1Char('|')), g.column(k.column), top, kBoxW, kBoxH});
        else
            add(box(k.editor, g.column(k.column), top, k.column == Column::Content ? kContentW : kBoxW, kBoxH));
    }
    add(label("Label30", QStringLiteral("注：数字减小为左或上，反之下或右，单位为毫米，可为负数"), 1440,
              spec.editorFootTop, 5895));
    if (spec.unlock)
        add(button(spec.unlock, QStringLiteral("修改(&M)"), 3480, spec.editorFootTop + 600, 1455, 615));
    if (spec.save)
        add(button(spec.save, QStringLiteral("保存(&S)"), 6720, spec.editorFootTop + 600, 1695, 735));
    return out;
}

// Needs the window's controls to exist already; a name that finds no combo is passed over.
void OffsetEditor::prepare()
{
    for (const LayoutKey &k : spec_.keys)
        if (k.editor && k.kind == KeyKind::Size)
            if (auto *combo = qobject_cast<QComboBox *>(window_.control(controlName(k.editor))))
                combo->setEditable(true); // any text may be typed; the save checks it
}

void OffsetEditor::show()
{
    showHeld({});
}

// Shows the offsets as typed, where read() accepted them; a refused one falls back to its holder.
// Sizes and texts come from the holders in either case.
void OffsetEditor::show(const Typed &typed)
{
    showHeld(typed.numbers);
}

void OffsetEditor::showHeld(std::span<const std::optional<double>> twips)
{
    for (std::size_t i = 0; i < spec_.keys.size(); ++i) {
        const LayoutKey &k = spec_.keys[i];
        if (!k.editor || k.kind == KeyKind::WriteOnly)
            continue;
        const QString holder = holderBox(k.key);
        if (!inMillimetres(k)) {
            window_.setText(controlName(k.editor), window_.text(holder));
            continue;
        }
        // The twips as the holder holds them: in their written form.
        const double held = i < twips.size() && twips[i] ? writtenValue(*twips[i]) : window_.number(holder);
        window_.setText(controlName(k.editor), writtenNumber(Twips(held).toMillimetres()));
    }
}

// Line edits are locked in their own way, while other controls such as the size combos are
// disabled; a box the window does not have is skipped.
void OffsetEditor::setLocked(bool locked)
{
    locked_ = locked;
    for (const LayoutKey &k : spec_.keys) {
        if (!k.editor)
            continue;
        QWidget *w = window_.control(controlName(k.editor));
        if (auto *b = qobject_cast<QLineEdit *>(w))
            setBoxLocked(b, locked); // readable and copyable, drawn read-only
        else if (w)
            w->setEnabled(!locked);
    }
}

QString OffsetEditor::rowName(const LayoutKey &key) const
{
    const bool sender = key.side == Side::Sender;
    const QStringList &rows = sender ? spec_.senderRows : spec_.recipientRows;
    QString row = key.row >= 0 && key.row < rows.size() ? rows[key.row] : QString();
    return row.remove(QLatin1Char(' '));
}

// A size takes the name of its font block if that has one, since a block says more than row and
// column. Otherwise the name is put together from the row and the head of the column.
QString OffsetEditor::boxName(const LayoutKey &key) const
{
    if (key.kind == KeyKind::Size)
        for (const FontBlock &b : blocks_)
            if (qstrcmp(b.key, key.key) == 0 && !b.name.isEmpty())
                return b.name + QStringLiteral(" 字号");
    const EditorSide &side = key.side == Side::Sender ? spec_.senderSide : spec_.recipientSide;
    QString column;
    switch (key.column) {
    case Column::LeftRight:
        column = side.leftRight;
        break;
    case Column::UpDown:
        column = side.upDown;
        break;
    case Column::Size:
        column = side.size.isEmpty() ? QStringLiteral("字号") : side.size;
        break;
    case Column::Content:
        column = spec_.contentHead;
        break;
    }
    return rowAndColumn(key, column);
}

// Gives a row a name that tells it from an earlier row with the same text. With the rows 发件人姓名,
// 地址, 收件人姓名, 地址, the second row stays 地址 and the fourth becomes 收件人地址. A row outside the list
// gives an empty name.
QString OffsetEditor::distinctRow(const LayoutKey &key) const
{
    const QStringList &rows = key.side == Side::Sender ? spec_.senderRows : spec_.recipientRows;
    if (key.row < 0 || key.row >= rows.size())
        return {};
    const QString row = rows[key.row];
    const QString bare = QString(row).remove(QLatin1Char(' '));
    const auto earlier = std::find(rows.begin(), rows.begin() + key.row, row);
    if (earlier == rows.begin() + key.row)
        return row; // the first row of that name is named by it
    // A later row of the same name: by the party of the group it stands in (the
    // nearest row above that names one: "收件人姓名", then "地址"), ...
    static const QStringList kParties = {QStringLiteral("发件人"), QStringLiteral("寄件人"), QStringLiteral("收件人")};
    // The search stops before the first row of that name: a party named above both rows would not
    // tell them apart.
    for (qsizetype i = key.row - 1; i > earlier - rows.begin(); --i)
        for (const QString &party : kParties)
            if (rows[i].contains(party) && !bare.startsWith(party))
                return party + bare;
    // ... else by what the window calls the one box it moves, else by its place.
    if (const QString own = ownName_ ? ownName_(key) : QString(); !own.isEmpty() && own != bare)
        return own;
    return QStringLiteral("%1（第 %2 行）").arg(bare).arg(key.row + 1);
}

QString OffsetEditor::rowAndColumn(const LayoutKey &key, const QString &column) const
{
    const bool sender = key.side == Side::Sender;
    const QString row = distinctRow(key);
    const QString &heading = (sender ? spec_.senderSide : spec_.recipientSide).heading;
    // The third argument says whether the other side also has a row of this name, in which case
    // the row alone does not tell which side is meant.
    return editorBoxName(heading, row, (sender ? spec_.recipientRows : spec_.senderRows).contains(row), column);
}

// Names a value by what it moves, if the window supplies such a name, and otherwise by its box.
// The result is empty for a key that has neither, so callers need a fallback.
QString OffsetEditor::valueName(const LayoutKey &key) const
{
    if (const QString moved = movedItemName_ ? movedItemName_(key) : QString(); !moved.isEmpty())
        return moved;
    if (!key.editor)
        return {};
    // An offset by its axis, whatever its column's head reads.
    if (key.kind == KeyKind::Offset && (key.column == Column::LeftRight || key.column == Column::UpDown))
        return rowAndColumn(key, itemnames::axisWord(key.column == Column::LeftRight));
    return boxName(key);
}

// Values whose key is not in the layout keep the box name they came with.
void OffsetEditor::nameBoxes(QList<UnusableValue> &values) const
{
    for (UnusableValue &v : values)
        for (const LayoutKey &k : spec_.keys)
            if (v.key == QLatin1String(k.key))
                v.box = valueName(k);
}

QString OffsetEditor::savedValueName(const QString &key) const
{
    // A key written from another key's editor box as typed (the "整体" boxes) is
    // named by that key.
    const auto own = std::find_if(spec_.keys.begin(), spec_.keys.end(),
                                  [&](const LayoutKey &k) { return key == QLatin1String(k.key); });
    // A key unknown to the layout is named by itself, so the user is still told something.
    if (own == spec_.keys.end())
        return key;
    const QString holder = holderBox(own->key);
    // The holder of such a write-only key is an editor box rather than a separate one, and
    // comparing the names finds the key that owns that box.
    const auto writtenFrom = std::find_if(spec_.keys.begin(), spec_.keys.end(), [&](const LayoutKey &k) {
        return k.editor && own->kind == KeyKind::WriteOnly && holder == controlName(k.editor);
    });
    const QString named = valueName(writtenFrom != spec_.keys.end() ? *writtenFrom : *own);
    return named.isEmpty() ? key : named;
}

void OffsetEditor::tellOtherCopySaved(const QStringList &keys) const
{
    QStringList names;
    // Several keys can lead to one name, as when a write-only key shares another key's box; the
    // name is listed once.
    for (const QString &key : keys)
        if (const QString n = savedValueName(key); !names.contains(n))
            names << n;
    if (!names.isEmpty())
        window_.message({otherCopySavedNote(names), window_.windowTitle(), MsgIcon::Information, MsgButtons::Ok,
                         MsgResult::Ok});
}

// Changes nothing in the window. Every editor box is read even after a refusal, so the accepted
// numbers can still be shown, but the first refusal in key order is the one reported.
OffsetEditor::Typed OffsetEditor::read() const
{
    Typed typed;
    typed.numbers.resize(spec_.keys.size());
    for (std::size_t i = 0; i < spec_.keys.size(); ++i) {
        const LayoutKey &k = spec_.keys[i];
        if (!k.editor)
            continue;
        const QString text = window_.text(controlName(k.editor));
        Refusal refusal;
        switch (k.kind) {
        case KeyKind::Offset:
            if (const std::optional<double> mm = typedNumber(text, offsetMillimetres))
                typed.numbers[i] = Twips::fromMillimetres(*mm).value();
            else
                refusal = {&k, numberRefusal(boxName(k), offsetMillimetres)};
            break;
        case KeyKind::Size:
            typed.numbers[i] = typedNumber(text, fontPoints);
            if (!typed.numbers[i])
                refusal = {&k, numberRefusal(boxName(k), fontPoints)};
            break;
        // Texts have no entry in numbers; they are checked for length here and taken from their
        // boxes again when stored.
        case KeyKind::Text:
            if (charLength(text) > kLongestText)
                refusal = {&k, QStringLiteral("“%1”的内容不能超过%2个字符").arg(boxName(k)).arg(kLongestText)};
            break;
        case KeyKind::Carried:
        case KeyKind::WriteOnly:
        case KeyKind::Switch:
            break;
        }
        if (refusal.key && !typed.refusal.key)
            typed.refusal = refusal;
    }
    return typed;
}

// Expects a result of read() without a refusal: an offset with no number would be stored as 0 and
// a size as the default font size.
QStringList OffsetEditor::storeIntoHolders(const Typed &typed)
{
    // Taken before anything is written, with one entry for each key, edited or not, because
    // putBack() matches the entries to the keys by position.
    QStringList before;
    for (const LayoutKey &k : spec_.keys)
        before << window_.text(holderBox(k.key));
    // Done before the copying below, so that a text taken from one of these boxes arrives as 0 and
    // not empty.
    for (const char *box : spec_.zeroWhenEmpty)
        if (window_.text(controlName(box)).isEmpty())
            window_.setText(controlName(box), QStringLiteral("0"));
    for (std::size_t i = 0; i < spec_.keys.size(); ++i) {
        const LayoutKey &k = spec_.keys[i];
        if (!k.editor)
            continue;
        const std::optional<double> number = i < typed.numbers.size() ? typed.numbers[i] : std::nullopt;
        QString held;
        if (inMillimetres(k))
            held = writtenNumber(number.value_or(0));
        else if (k.kind == KeyKind::Size)
            held = writtenNumber(number.value_or(defaultFontSize));
        else
            held = window_.text(controlName(k.editor));
        window_.setText(holderBox(k.key), held);
    }
    return before;
}

// Takes the list that storeIntoHolders() returned, for the same keys in the same order. The
// holders get their former texts back; editor boxes that are not holders themselves keep what was
// typed.
void OffsetEditor::putBack(const QStringList &held)
{
    for (qsizetype i = 0; i < held.size() && i < qsizetype(spec_.keys.size()); ++i)
        window_.setText(holderBox(spec_.keys[i].key), held[i]);
}

} // namespace mq
