#include "app/dyjsz.h"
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

    onClick(QStringLiteral("Command1"), [this] { editor_->beginEdit(); });
    onClick(QStringLiteral("Command4"), [this] { save(); });
    onClick(QStringLiteral("Command3"), [this] { cancel(); });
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

void dyjsz::activate()
{
    tellReadFailure(*this, view_);
}

void dyjsz::readRow()
{
    setText(QStringLiteral("Text1"), view_.field(QStringLiteral("djpzup")));
    setText(QStringLiteral("Text2"), view_.field(QStringLiteral("djpzleft")));
}

void dyjsz::showStored()
{
    setText(QStringLiteral("Text4"), twipsToShownMillimetres(text(QStringLiteral("Text1"))));
    setText(QStringLiteral("Text5"), twipsToShownMillimetres(text(QStringLiteral("Text2"))));
}

void dyjsz::save()
{
    // Each box must hold millimetres within range; a refused one keeps the row as
    // stored. Each is read once: what is stored and then shown comes from that.
    const std::pair<const char *, const char *> boxes[] = {{"Text4", "打印内容左右移动"}, {"Text5", "打印內容上下移动"}};
    double millimetres[2] = {};
    for (int i = 0; i < 2; ++i) {
        const auto &[box, caption] = boxes[i];
        const std::optional<double> typed = typedNumber(text(QString::fromLatin1(box)), offsetMillimetres);
        if (!typed) {
            message({numberRefusal(QString::fromUtf8(caption), offsetMillimetres), QStringLiteral("信息提示"),
                     MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
            control(QString::fromLatin1(box))->setFocus(Qt::OtherFocusReason);
            return;
        }
        millimetres[i] = *typed;
    }
    const QString x = millimetresToStoredTwips(millimetres[0]);
    const QString y = millimetresToStoredTwips(millimetres[1]);
    if (!view_.hasCurrent()) {
        // A database without its adjustment row gets it back, once the table has
        // been read to its end: a damaged one is told and gets no second row.
        if (!view_.refresh()) {
            tellReadFailure(*this, view_);
            return;
        }
        if (!view_.hasCurrent())
            view_.addNew();
    }
    view_.setField(QStringLiteral("djpzleft"), y);
    view_.setField(QStringLiteral("djpzup"), x);
    if (!view_.update()) {
        // The stored offsets stay in use; the boxes stay open for another try.
        editor_->reportWriteFailure();
        return;
    }
    editor_->setEditing(false);
    readRow();
    // The boxes show the millimetres now stored, as the number rule read them.
    for (int i = 0; i < 2; ++i)
        setText(QString::fromLatin1(boxes[i].first), writtenNumber(millimetres[i]));
    if (closeWhenSaved_)
        close();
}

void dyjsz::cancel()
{
    editor_->setEditing(false);
    readRow();
    showStored();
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
