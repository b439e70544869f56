#include "waybill/core/offseteditor.h"
#include "platform/textrules.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/formwindow.h"
#include "waybill/core/fontsize.h"
#include <QComboBox>
#include <QLineEdit>

namespace mq {

namespace {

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
            return size + kColumnStep;
        }
        return size;
    }
};
constexpr SideGeometry kSender{1680, 2040, 1035, 3120, 3840, 4560};
constexpr SideGeometry kRecipient{4680, 4980, 855, 5880, 6600, 7320};

// The recipient side moves right by the sender's size column.
SideGeometry recipientGeometry(const LayoutSpec &spec)
{
    if (spec.senderSide.size.isEmpty())
        return kRecipient;
    const int d = kColumnStep;
    return {kRecipient.heading + d, kRecipient.label + d, kRecipient.labelW, kRecipient.leftRight + d,
            kRecipient.upDown + d, kRecipient.size + d};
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

QString name(const char *control)
{
    return QString::fromLatin1(control);
}

bool hasContentColumn(const LayoutSpec &spec, Side side)
{
    for (const LayoutKey &k : spec.keys)
        if (k.editor && k.column == Column::Content && k.side == side)
            return true;
    return false;
}

bool inMillimetres(const LayoutKey &k)
{
    return k.editor && (k.kind == KeyKind::Offset);
}

} // namespace

OffsetEditor::OffsetEditor(FormWindow &window, const LayoutSpec &spec) : window_(window), spec_(spec) {}

std::vector<ControlSpec> OffsetEditor::controls(const LayoutSpec &spec, const char *page, std::deque<QByteArray> &names)
{
    using namespace ctl;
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
        if (hasContentColumn(spec, &s.g == &kSender ? Side::Sender : Side::Recipient))
            add(label(named(p + QStringLiteral("ContentColumn")), spec.contentHead, s.g.column(Column::Content),
                      kHeadTop, kBoxW));
        for (int r = 0; r < s.rows.size(); ++r)
            add(label(named(p + QStringLiteral("Row") + QString::number(r)), s.rows[r], s.g.label,
                      kFirstRowTop + r * spec.editorRowStep + 60, s.g.labelW));
    }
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

void OffsetEditor::prepare()
{
    for (const LayoutKey &k : spec_.keys)
        if (k.editor && k.kind == KeyKind::Size)
            if (auto *combo = qobject_cast<QComboBox *>(window_.control(name(k.editor))))
                combo->setEditable(true); // any text may be typed; the save checks it
}

void OffsetEditor::show()
{
    for (const LayoutKey &k : spec_.keys) {
        if (!k.editor || k.kind == KeyKind::WriteOnly)
            continue;
        const QString held = window_.text(holderBox(k.key));
        window_.setText(name(k.editor),
                        inMillimetres(k) ? writtenNumber(Twips(leadingNumber(held)).toMillimetres()) : held);
    }
}

void OffsetEditor::setLocked(bool locked)
{
    for (const LayoutKey &k : spec_.keys) {
        if (!k.editor)
            continue;
        QWidget *w = window_.control(name(k.editor));
        if (auto *b = qobject_cast<QLineEdit *>(w))
            b->setReadOnly(locked); // readable and copyable, as a locked box is
        else if (w)
            w->setEnabled(!locked);
    }
}

const LayoutKey *OffsetEditor::refusedSize() const
{
    for (const LayoutKey &k : spec_.keys)
        if (k.editor && k.kind == KeyKind::Size && !usableFontSize(window_.text(name(k.editor))))
            return &k;
    return nullptr;
}

const LayoutKey *OffsetEditor::refusedText() const
{
    for (const LayoutKey &k : spec_.keys)
        if (k.editor && k.kind == KeyKind::Text && window_.text(name(k.editor)).size() > kLongestText)
            return &k;
    return nullptr;
}

void OffsetEditor::storeIntoHolders()
{
    for (const char *box : spec_.zeroWhenEmpty)
        if (window_.text(name(box)).isEmpty())
            window_.setText(name(box), QStringLiteral("0"));
    for (const LayoutKey &k : spec_.keys) {
        if (!k.editor)
            continue;
        const QString typed = window_.text(name(k.editor));
        window_.setText(holderBox(k.key), inMillimetres(k)
                                              ? writtenNumber(Twips::fromMillimetres(leadingNumber(typed)).value())
                                              : typed);
    }
}

} // namespace mq
