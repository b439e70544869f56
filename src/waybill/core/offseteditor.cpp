#include "waybill/core/offseteditor.h"
#include "platform/textrules.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/formwindow.h"
#include <QLineEdit>

namespace mq {

namespace {

constexpr int kFirstRowTop = 1560;
constexpr int kRowStep = 360;
constexpr int kBoxW = 735, kBoxH = 375;
constexpr int kHeadTop = 1200;

struct SideGeometry {
    int heading;   // left of the vertical group heading
    int label;     // left of the row names
    int labelW;
    int leftRight; // left of the 左右 boxes
    int upDown;    // left of the 上下 boxes
};
constexpr SideGeometry kSender{1680, 2040, 1035, 3120, 3840};
constexpr SideGeometry kRecipient{4680, 4980, 855, 5880, 6600};

// A heading written top to bottom.
QString vertical(const QString &s)
{
    QString out;
    for (QChar c : s)
        if (c != QLatin1Char(' '))
            out += (out.isEmpty() ? QString() : QStringLiteral("\n")) + c;
    return out;
}

} // namespace

OffsetEditor::OffsetEditor(FormWindow &window, const WaybillSpec &spec) : window_(window), spec_(spec) {}

std::vector<ControlSpec> OffsetEditor::controls(const WaybillSpec &spec, const char *page, std::deque<QByteArray> &names)
{
    using namespace ctl;
    auto name = [&names](const QString &n) { return names.emplace_back(n.toLatin1()).constData(); };
    std::vector<ControlSpec> out;
    auto add = [&](ControlSpec c) { out.push_back(in(page, c)); };

    const struct {
        const SideGeometry &g;
        const QStringList &rows;
        QString heading;
        bool upDown;
        const char *prefix;
    } sides[] = {
        {kSender, spec.senderRows, QStringLiteral("发  件  人"), true, "Sender"},
        {kRecipient, spec.recipientRows, QStringLiteral("收   件    人"), spec.recipientUpDown, "Recipient"},
    };
    for (const auto &s : sides) {
        const QString p = QString::fromLatin1(s.prefix);
        add(label(name(p + QStringLiteral("Heading")), vertical(s.heading), s.g.heading, 1680, 255, 1455));
        add(label(name(p + QStringLiteral("Content")), QStringLiteral("设置内容"), s.g.label, kHeadTop, s.g.labelW));
        add(label(name(p + QStringLiteral("LeftRight")), QStringLiteral("左右"), s.g.leftRight, kHeadTop, kBoxW));
        if (s.upDown)
            add(label(name(p + QStringLiteral("UpDown")), QStringLiteral("上下"), s.g.upDown, kHeadTop, kBoxW));
        for (int r = 0; r < s.rows.size(); ++r)
            add(label(name(p + QStringLiteral("Row") + QString::number(r)), s.rows[r], s.g.label,
                      kFirstRowTop + r * kRowStep + 60, s.g.labelW));
    }
    for (const LayoutKey &k : spec.keys) {
        if (!k.editor)
            continue;
        const SideGeometry &g = k.side == Side::Sender ? kSender : kRecipient;
        add(box(k.editor, k.column == Column::LeftRight ? g.leftRight : g.upDown, kFirstRowTop + k.row * kRowStep, kBoxW,
                kBoxH));
    }
    add(label("Label30", QStringLiteral("注：数字减小为左或上，反之下或右，单位为毫米，可为负数"), 1440, 6000, 5895));
    add(button("Command12", QStringLiteral("修改(&M)"), 3480, 6600, 1455, 615));
    add(button("Command13", QStringLiteral("保存(&S)"), 6720, 6600, 1695, 735));
    return out;
}

void OffsetEditor::show()
{
    for (const LayoutKey &k : spec_.keys)
        if (k.editor)
            window_.setText(QString::fromLatin1(k.editor),
                            writtenNumber(Twips(leadingNumber(window_.text(holderBox(k.key)))).toMillimetres()));
}

void OffsetEditor::setLocked(bool locked)
{
    for (const LayoutKey &k : spec_.keys)
        if (k.editor)
            if (QLineEdit *b = window_.box(QString::fromLatin1(k.editor)))
                b->setReadOnly(locked); // readable and copyable, as a locked box is
}

void OffsetEditor::storeIntoHolders()
{
    for (const LayoutKey &k : spec_.keys)
        if (k.editor)
            window_.setText(holderBox(k.key),
                            writtenNumber(Twips::fromMillimetres(leadingNumber(window_.text(QString::fromLatin1(k.editor)))).value()));
}

} // namespace mq
