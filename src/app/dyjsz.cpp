#include "app/dyjsz.h"
#include "app/printadjustment.h"
#include "platform/othercopynote.h"
#include "records/rowmerge.h"
#include "ui/readfailure.h"
#include "platform/dialogs.h"
#include "printing/numberrule.h"
#include "platform/platform.h"
#include "printing/printer.h"
#include "printing/textrules.h"
#include "printing/twips.h"
#include "ui/controls.h"
#include <QPointF>
#include <cmath>
#include <utility>

namespace mq {

namespace {

using namespace ctl;

const ControlSpec kControls[] = {
    label("Label1", QStringLiteral("打印内容左右移动"), 360, 840, 1695),
    box("Text4", 2280, 720, 1095, 375),
    label("Label7", QStringLiteral("毫米"), 3480, 840, 615),
    label("Label2", QStringLiteral("打印內容上下移动"), 360, 1560, 1695),
    box("Text5", 2280, 1440, 1095, 375),
    label("Label8", QStringLiteral("毫米"), 3480, 1560, 615),
    label("Label3", QStringLiteral("数字减小为左或上，反之为右或下(数值可为负)"), 360, 2040, 4575),
    button("Command1", QStringLiteral("修改(&M)"), 600, 3000, 1095, 495),
    button("Command4", QStringLiteral("保存(&S)"), 1920, 3000, 975, 495),
    button("Command3", QStringLiteral("取消(&C)"), 3120, 3000, 1095, 495),
    button("Command5", QStringLiteral("退出(&X)"), 4440, 3000, 975, 495),
    button("Command2", QStringLiteral("打印测试"), 600, 3720, 1095, 495),
    button("Command6", QStringLiteral("打印机设置"), 2040, 3720, 1335, 495),
    hiddenBox("Text1"), // stored horizontal offset, twips
    hiddenBox("Text2"), // stored vertical offset, twips
    hiddenBox("Text3"), // the test letter
};

// Each offset: its millimetre box, its hidden box and its field.
struct Offset {
    const char *box;
    const char *held;
    const char *field;
};
constexpr Offset kOffsets[] = {{"Text4", "Text1", "djpzup"}, {"Text5", "Text2", "djpzleft"}};

QString name(const char *n)
{
    return QString::fromLatin1(n);
}

// Where the test letter sits before the offsets are added.
constexpr double kTestX = 1671;
constexpr double kTestY = 1685;
constexpr double kTestFontSize = 20;

} // namespace

QString dyjsz::twipsToShownMillimetres(const QString &storedTwips)
{
    return wholeMillimetres(heldNumber(storedTwips));
}

QString dyjsz::millimetresToStoredTwips(const QString &typed)
{
    return millimetresToStoredTwips(typedNumber(typed, offsetMillimetres).value_or(0));
}

QString dyjsz::millimetresToStoredTwips(double millimetres)
{
    return writtenNumber(Twips::fromMillimetres(millimetres).value());
}

QPointF dyjsz::testLetterPosition(double storedX, double storedY)
{
    return {storedX + kTestX, roundHalfEven(storedY) + kTestY};
}

dyjsz::dyjsz(Platform &platform, QWidget *parent)
    : FormWindow(platform, "dyjsz", QStringLiteral("打印机设置"), 7230, 5295, parent),
      view_(platform.programFolder(), DbFile::Main, QStringLiteral("dytj"))
{
    build(kControls, QStringLiteral("宋体"), 10.5);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    RecordEditor::Config config;
    config.boxes = {{"Text4", "djpzup"}, {"Text5", "djpzleft"}};
    editor_ = std::make_unique<RecordEditor>(*this, view_, nullptr, config);

    onClick(QStringLiteral("Command1"), [this] { edit(); });
    onClick(QStringLiteral("Command4"), [this] { save(); });
    // Opened from a print's question, 取消 goes back to the waybill as Escape does.
    onClick(QStringLiteral("Command3"), [this] {
        cancel();
        if (closeWhenSaved_)
            close();
    });
    onClick(QStringLiteral("Command5"), [this] { close(); });
    onClick(QStringLiteral("Command2"), [this] { testPrint(); });
    onClick(QStringLiteral("Command6"), [this] { this->platform().dialogs().printDialog(this, this->platform().printer()); });

    setText(QStringLiteral("Text3"), QStringLiteral("T"));
    readRow();
    editor_->setEditing(false);
    showStored();
}

void dyjsz::openForChange()
{
    editor_->beginEdit();
    closeWhenSaved_ = true;
}

void dyjsz::leaveOpenSetting()
{
    if (editor_->editing())
        cancel();
    if (closeWhenSaved_)
        close();
}

void dyjsz::activate()
{
    tellReadFailure(*this, view_);
    tellUnusable();
}

void dyjsz::readRow()
{
    untold_ = printAdjustmentReport(platform().programFolder(), DbFile::Main, true);
    StoredValueReport report = untold_;
    for (int i = 0; i < 2; ++i) {
        const QString field = name(kOffsets[i].field);
        read_[i] = view_.field(field);
        setText(name(kOffsets[i].held), usablePrintAdjustment(field, read_[i], report));
    }
    for (const UnusableValue &v : std::as_const(report.values))
        if (!told_.contains(v))
            untold_.values << v;
}

void dyjsz::showStored()
{
    for (int i = 0; i < 2; ++i) {
        shown_[i] = twipsToShownMillimetres(text(name(kOffsets[i].held)));
        setText(name(kOffsets[i].box), shown_[i]);
    }
}

void dyjsz::readAgain()
{
    if (view_.refresh()) {
        readRow();
        showStored();
    }
    tellReadFailure(*this, view_);
    tellUnusable();
}

void dyjsz::tellUnusable()
{
    if (untold_.values.isEmpty())
        return;
    told_ += untold_.values;
    const StoredValueReport report = std::exchange(untold_, {});
    message(storedValueMessage(report, windowTitle()));
}

void dyjsz::edit()
{
    // The boxes start from the row as it is now, which another copy may have saved.
    readAgain();
    editor_->beginEdit();
}

void dyjsz::save()
{
    // A box the user left as shown keeps the value the window holds; a changed one
    // must hold millimetres within range, and a refused one keeps the row as
    // stored. Each is read once: what is stored and then shown comes from that.
    QList<MergedField> fields;
    QString shownAfter[2];
    for (int i = 0; i < 2; ++i) {
        const Offset &o = kOffsets[i];
        const QString typedText = text(name(o.box));
        const QString held = text(name(o.held));
        if (typedText == shown_[i]) {
            // Written only where the window holds 0 for a value it could not use.
            fields << MergedField{name(o.field), read_[i], writtenNumber(number(name(o.held))), held != read_[i]};
            shownAfter[i] = typedText;
            continue;
        }
        const std::optional<double> typed = typedNumber(typedText, offsetMillimetres);
        if (!typed) {
            message({numberRefusal(printAdjustmentCaption(name(o.field)), offsetMillimetres), QStringLiteral("信息提示"),
                     MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
            control(name(o.box))->setFocus(Qt::OtherFocusReason);
            return;
        }
        fields << MergedField{name(o.field), read_[i], millimetresToStoredTwips(*typed), true};
        shownAfter[i] = writtenNumber(*typed);
    }

    // Only what this window changed is written, into the row as it is in the file
    // now (a table without its row gets it back with every value). A table that
    // cannot be read to its end is told and gets no second row; a failed write
    // keeps the stored offsets in use and the boxes open for another try.
    const RowMerge merge = mergeIntoRow(view_, fields);
    if (!merge.ok) {
        if (!merge.readFailed || !tellReadFailure(*this, view_))
            editor_->reportWriteFailure();
        return;
    }
    editor_->setEditing(false);
    // The hidden boxes hold the row as stored; a typed box shows the millimetres
    // now stored, as the number rule read them, and one another copy changed the
    // value of shows that value.
    QStringList overwritten;
    for (int i : merge.overwritten)
        overwritten << printAdjustmentCaption(fields[i].field);
    for (int i = 0; i < 2; ++i) {
        const QString held = name(kOffsets[i].held);
        const QString &stored = merge.stored[i];
        if (merge.wrote[i]) {
            setText(held, stored);
        } else if (stored != read_[i] && storedNumber(stored, storedOffsetTwips)) {
            setText(held, stored);
            shownAfter[i] = twipsToShownMillimetres(stored);
        }
        read_[i] = stored;
        shown_[i] = shownAfter[i];
        setText(name(kOffsets[i].box), shown_[i]);
    }
    if (!overwritten.isEmpty())
        message({otherCopySavedNote(overwritten), windowTitle(), MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
    if (closeWhenSaved_)
        close();
}

void dyjsz::cancel()
{
    editor_->setEditing(false);
    readAgain();
}

void dyjsz::testPrint()
{
    // Unsaved typing does not move the letter: the stored offsets do.
    const QPointF at = testLetterPosition(number(QStringLiteral("Text1")), number(QStringLiteral("Text2")));
    Printer &p = platform().printer();
    p.setCurrentX(at.x());
    p.setCurrentY(at.y());
    p.setFontSize(kTestFontSize);
    p.print(text(QStringLiteral("Text3")));
    p.endDoc();
}

} // namespace mq
