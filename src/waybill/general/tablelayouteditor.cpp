#include "waybill/general/tablelayouteditor.h"
#include "platform/dialogs.h"
#include "platform/othercopynote.h"
#include "printing/numberrule.h"
#include "platform/platform.h"
#include "printing/textrules.h"
#include "records/database.h"
#include "records/rowmerge.h"
#include "printing/twips.h"
#include "records/view.h"
#include "ui/controls.h"
#include "ui/formwindow.h"
#include "waybill/core/carrierwindow.h"
#include "waybill/core/editorboxname.h"
#include "waybill/core/itemnames.h"
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace mq {

namespace {

constexpr int kHeadTop = 720, kFirstRowTop = 1140, kRowStep = 420;
constexpr int kBoxW = 855, kBoxH = 315;

struct SideGeometry {
    int label, labelW, leftRight, upDown;
};
constexpr SideGeometry kSender{360, 1215, 1680, 2640};
constexpr SideGeometry kRecipient{4200, 1215, 5520, 6480};

const QString kSenderHeading = QStringLiteral("发  件  人");
const QString kRecipientHeading = QStringLiteral("收  件  人");
const QString kLeftRight = QStringLiteral("左右");
const QString kUpDown = QStringLiteral("上下");

int rowTop(int row)
{
    return kFirstRowTop + row * kRowStep;
}

} // namespace

TableLayoutEditor::TableLayoutEditor(FormWindow &window, const TableLayoutSpec &spec, View &layout)
    : window_(window), spec_(spec), layout_(layout)
{
}

std::vector<ControlSpec> TableLayoutEditor::controls(const TableLayoutSpec &spec, const char *page,
                                                     std::deque<QByteArray> &names)
{
    std::vector<ControlSpec> out;
    auto add = [&out, page](ControlSpec c) { out.push_back(ctl::in(page, c)); };
    // Each table: its heading, the column headings, the row labels.
    for (const Side side : {Side::Sender, Side::Recipient}) {
        const bool s = side == Side::Sender;
        const SideGeometry &g = s ? kSender : kRecipient;
        const QStringList &rows = s ? spec.senderRows : spec.recipientRows;
        const QByteArray prefix = s ? "Sender" : "Recipient";
        auto label = [&](const char *suffix, const QString &caption, int left, int top, int width) {
            add(ctl::label(names.emplace_back(prefix + suffix).constData(), caption, left, top, width));
        };
        label("Heading", s ? kSenderHeading : kRecipientHeading, g.label, 240, 2175);
        label("Content", QStringLiteral("设置内容"), g.label, kHeadTop, g.labelW);
        label("LeftRight", kLeftRight, g.leftRight, kHeadTop, kBoxW);
        label("UpDown", kUpDown, g.upDown, kHeadTop, kBoxW);
        for (int r = 0; r < rows.size(); ++r)
            label(QByteArray("Row" + QByteArray::number(r)).constData(), rows[r], g.label, rowTop(r) + 30, g.labelW);
    }
    for (const LayoutField &f : spec.fields) {
        const SideGeometry &g = f.side == Side::Sender ? kSender : kRecipient;
        add(ctl::box(f.editor, f.column == Column::LeftRight ? g.leftRight : g.upDown, rowTop(f.row), kBoxW, kBoxH));
    }
    add(ctl::label("Label30", QStringLiteral("注：数字减小为左或上，反之下或右，单位为毫米，可为负数"), 360, 6000, 6500));
    const struct {
        const char *name;
        QString caption;
    } buttons[] = {{spec.modifyButton, QStringLiteral("修改(&M)")},
                   {spec.saveButton, QStringLiteral("保存(&S)")},
                   {spec.cancelButton, QStringLiteral("取消(&C)")},
                   {spec.settingsExit, QStringLiteral("退出(&X)")}};
    for (int i = 0; i < 4; ++i)
        add(ctl::button(buttons[i].name, buttons[i].caption, 8400, 1140 + i * 720, 1455, 495));
    return out;
}

StoredValueReport TableLayoutEditor::readRow()
{
    const bool row = layout_.hasCurrent();
    StoredValueReport report =
        StoredValueReport::forRow(Database::path(window_.platform().programFolder(), DbFile::Main),
                                  QString::fromLatin1(spec_.table));
    report.editPlace = spec_.settingsCaption; // the editor's tab
    read_.clear();
    for (const LayoutField &f : spec_.fields) {
        QString held = row ? layout_.field(QString::fromLatin1(f.field)) : QStringLiteral("0");
        read_ << held;
        if (!storedNumber(held, storedOffsetTwips)) {
            report.values << UnusableValue{valueName(f), QString::fromLatin1(f.field), held, QStringLiteral("0")};
            held = QStringLiteral("0");
        }
        window_.setText(QString::fromLatin1(f.holder), held);
    }
    return report;
}

QString TableLayoutEditor::boxName(const LayoutField &f) const
{
    const bool sender = f.side == Side::Sender;
    const QStringList &rows = sender ? spec_.senderRows : spec_.recipientRows;
    const QString row = f.row >= 0 && f.row < rows.size() ? rows[f.row] : QString();
    return editorBoxName(sender ? kSenderHeading : kRecipientHeading, row,
                         (sender ? spec_.recipientRows : spec_.senderRows).contains(row),
                         f.column == Column::LeftRight ? kLeftRight : kUpDown);
}

QString TableLayoutEditor::valueName(const LayoutField &f) const
{
    const auto *carrier = qobject_cast<const CarrierWindow *>(&window_);
    const QString moved =
        carrier ? itemnames::movedItemValueName(spec_.print, carrier->printedItemNames(spec_.print), f.holder)
                : QString();
    return moved.isEmpty() ? boxName(f) : moved;
}

QString TableLayoutEditor::boxNameOfHolder(const char *holder) const
{
    for (const LayoutField &f : spec_.fields)
        if (qstrcmp(f.holder, holder) == 0)
            return valueName(f);
    return {};
}

void TableLayoutEditor::show()
{
    shown_.clear();
    for (const LayoutField &f : spec_.fields) {
        shown_ << wholeMillimetres(window_.number(QString::fromLatin1(f.holder)));
        window_.setText(QString::fromLatin1(f.editor), shown_.last());
    }
    setLocked(true);
}

void TableLayoutEditor::setLocked(bool locked)
{
    locked_ = locked;
    for (const LayoutField &f : spec_.fields)
        if (QLineEdit *b = window_.box(QString::fromLatin1(f.editor)))
            setBoxLocked(b, locked); // readable and copyable, drawn read-only
    window_.button(QString::fromLatin1(spec_.settingsExit))->setEnabled(locked);
}

void TableLayoutEditor::unlock()
{
    setLocked(false);
}

void TableLayoutEditor::cancel()
{
    show();
}

bool TableLayoutEditor::save()
{
    // The window's value of every field: a box the user left as shown keeps the
    // twips the window holds (as a number); a changed one becomes its millimetres
    // x 57. A box that holds no number of millimetres within range is refused, and
    // nothing is written.
    const qsizetype count = qsizetype(spec_.fields.size());
    QStringList twips;
    QStringList shownAfter; // a changed box then shows its millimetres as stored
    QList<bool> typed;      // the user changed the box
    for (qsizetype i = 0; i < count; ++i) {
        const LayoutField &f = spec_.fields[i];
        const QString text = window_.text(QString::fromLatin1(f.editor));
        if (i < shown_.size() && text == shown_[i]) {
            twips << writtenNumber(window_.number(QString::fromLatin1(f.holder)));
            shownAfter << text;
            typed << false;
            continue;
        }
        const std::optional<double> mm = typedNumber(text, offsetMillimetres);
        if (!mm) {
            window_.message({numberRefusal(boxName(f), offsetMillimetres), QStringLiteral("信息提示"),
                             MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
            if (QLineEdit *b = window_.box(QString::fromLatin1(f.editor)))
                b->setFocus(Qt::OtherFocusReason);
            return false;
        }
        twips << trimBlanks(writtenNumber(Twips::fromMillimetres(*mm).value()));
        shownAfter << writtenNumber(*mm);
        typed << true;
    }

    // Only what this window changed is written, into the row as it is in the file
    // now: another copy of the program may have saved other fields since this
    // window read the row, and those stay. A field changed here is one the user
    // typed, or one whose stored value the window could not use and holds as 0.
    // A row that cannot be read (the file held by another program) is neither
    // added anew nor written; the print goes on with the values the window holds.
    QList<MergedField> fields;
    for (qsizetype i = 0; i < count; ++i) {
        const LayoutField &f = spec_.fields[i];
        fields << MergedField{QString::fromLatin1(f.field), read_.value(i), twips[i],
                              typed[i] || window_.text(QString::fromLatin1(f.holder)) != read_.value(i)};
    }
    const RowMerge merge = mergeIntoRow(layout_, fields);
    if (!merge.ok) {
        window_.message({QStringLiteral("打印位置未能保存到数据库：") + layout_.errorString(), spec_.caption,
                         MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok});
        return false;
    }

    // Every box now shows the row as stored: the values written here, and the
    // others as this or another copy left them (a value the window cannot use
    // leaves its box as it was). A field both copies changed since this window
    // read it now holds this save's value, and the user is told which ones.
    QStringList overwritten;
    for (int i : merge.overwritten)
        overwritten << valueName(spec_.fields[i]);
    const QStringList &stored = merge.stored;
    for (qsizetype i = 0; i < count; ++i) {
        const LayoutField &f = spec_.fields[i];
        const QString holder = QString::fromLatin1(f.holder);
        if (merge.wrote[i]) {
            window_.setText(holder, stored[i]);
        } else if (stored[i] != read_.value(i) && storedNumber(stored[i], storedOffsetTwips)) {
            window_.setText(holder, stored[i]);
            shownAfter[i] = wholeMillimetres(window_.number(holder));
        }
        window_.setText(QString::fromLatin1(f.editor), shownAfter[i]);
    }
    read_ = stored;
    shown_ = shownAfter;
    setLocked(true);
    if (!overwritten.isEmpty())
        window_.message({otherCopySavedNote(overwritten), window_.windowTitle(), MsgIcon::Information,
                         MsgButtons::Ok, MsgResult::Ok});
    return true;
}

} // namespace mq
