#include "labels/bqdy.h"
#include "ui/readfailure.h"
#include "ui/namecheck.h"
#include "waybill/core/carriernames.h"
#include "printing/numberrule.h"
#include "platform/platform.h"
#include "records/secondfile.h"
#include "ui/controls.h"
#include "waybill/core/fillboxes.h"
#include "printing/fontsize.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <algorithm>

namespace mq {

namespace {

using namespace ctl;

constexpr double kLarger = 10.5; // the labels, the lists, the preview, print and exit buttons

ControlSpec larger(ControlSpec c)
{
    c.fontSize = kLarger;
    return c;
}

ControlSpec combo(const char *name, const QStringList &items, int left, int top, int width, int height)
{
    return {Kind::Combo, name, items.join(QLatin1Char('|')), left, top, width, height, nullptr, nullptr, kLarger};
}

const QStringList kFaces{QStringLiteral("方正舒体"), QStringLiteral("方正姚体"), QStringLiteral("仿宋_GB2312"),
                         QStringLiteral("黑体"),     QStringLiteral("华文彩云"), QStringLiteral("华文细黑"),
                         QStringLiteral("华文新魏"), QStringLiteral("华文行楷"), QStringLiteral("华文中宋"),
                         QStringLiteral("楷体_GB2312"), QStringLiteral("隶书"),  QStringLiteral("宋体"),
                         QStringLiteral("新宋体"),   QStringLiteral("幼圆")};

// The label sizes are the size choices up to 18 points.
QStringList labelSizes()
{
    return fontSizeChoices().mid(0, 9);
}

// The current customer and the print adjustment into the hidden boxes.
const FillEntry kFill[] = {
    {Source::Customer, "yb1", "Text1"},        {Source::Customer, "yb2", "Text2"},
    {Source::Customer, "yb3", "Text3"},        {Source::Customer, "yb4", "Text4"},
    {Source::Customer, "yb5", "Text5"},        {Source::Customer, "yb6", "Text6"},
    {Source::Customer, "dzh", "Text7"},        {Source::Customer, "gsmc", "Text8"},
    {Source::Customer, "lxr", "Text9"},        {Source::Adjustment, "djpzup", "Text137"},
    {Source::Adjustment, "djpzleft", "Text138"},
};

const char *const kHidden[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                               "Text7", "Text8", "Text9", "Text137", "Text138"};

const QString kInfoTitle = QStringLiteral("信息提示");
const QString kProgramTitle = QStringLiteral("穆桥快递打印");
// The size list as a refusal names it: its caption without the blanks that
// align it on screen.
const QString kSizeCaption = QStringLiteral("字号");

// The second database file as the messages name it.
QString secondFileShown(const Platform &platform)
{
    return QDir::toNativeSeparators(platform.filePath(QStringLiteral("tolmsjk.mdb")));
}

// The print adjustment's boxes: the captions their values have where the user
// sets them ("打印机设置") and the field each holds.
struct OriginBox {
    const char *box;
    const char *caption; // UTF-8
    const char *field;
};
const OriginBox kOrigin[] = {{"Text137", "打印内容左右移动", "djpzup"}, {"Text138", "打印内容上下移动", "djpzleft"}};

// The print adjustment in the hidden boxes, in twips, where both are wholly
// numbers within half a metre; otherwise the first box that is not.
struct OriginRead {
    std::optional<labelsheet::Point> origin;
    const OriginBox *refused = nullptr;
};
OriginRead readOrigin(const FormWindow &window)
{
    double xy[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const std::optional<double> v = typedNumber(window.text(QString::fromLatin1(kOrigin[i].box)), storedOffsetTwips);
        if (!v)
            return {std::nullopt, &kOrigin[i]};
        xy[i] = *v;
    }
    return {labelsheet::Point{xy[0], xy[1]}, nullptr};
}

// The grid, the buttons, counts and font lists, and the hidden boxes.
std::vector<ControlSpec> controlTable()
{
    std::vector<ControlSpec> c;
    LabelGrid::addControls(c);
    const ControlSpec rest[] = {
        larger(button("Command4", QStringLiteral("预览"), 10800, 3000, 975, 615)),
        larger(button("Command2", QStringLiteral("打印(有剪切线)"), 11880, 3000, 1935, 615)),
        larger(button("Command5", QStringLiteral("打印(无剪切线)"), 10800, 3720, 1575, 615)),
        larger(label("Label3", QStringLiteral("共有"), 10800, 4560, 495, 375)),
        box("Text131", 11400, 4560, 735, 375),
        larger(label("Label4", QStringLiteral("张标签"), 12240, 4560, 735)),
        larger(label("Label5", QStringLiteral("共需"), 10800, 5160, 495, 375)),
        box("Text136", 11400, 5040, 735, 375),
        larger(label("Label6", QStringLiteral("张A4纸"), 12240, 5160, 735)),
        {Kind::Frame, "Frame1", QStringLiteral("字体设置"), 10800, 5520, 3015, 1575},
        in("Frame1", larger(label("Label7", QStringLiteral("字  号"), 120, 360, 735))),
        in("Frame1", larger(label("Label1", QStringLiteral("字体"), 120, 840, 495))),
        combo("Combo1", labelSizes(), 11760, 5760, 855, 330),
        button("Command9", QStringLiteral("确定"), 12720, 5760, 855, 375),
        combo("Combo2", kFaces, 11520, 6360, 1215, 330),
        button("Command10", QStringLiteral("确定"), 12840, 6360, 855, 375),
        larger(button("Command3", QStringLiteral("退出"), 12240, 7440, 1215, 615)),
    };
    c.insert(c.end(), std::begin(rest), std::end(rest));
    for (const char *hidden : kHidden)
        c.push_back(hiddenBox(hidden));
    return c;
}

} // namespace

bqdy::bqdy(Platform &platform, QWidget *parent)
    : FormWindow(platform, "bqdy", QStringLiteral("打印标签"), 13875, 11010, parent), grid_(*this),
      customers_(platform.programFolder(), DbFile::Second, QStringLiteral("khb")),
      adjustment_(platform.programFolder(), DbFile::Second, QStringLiteral("dytj")),
      run_(*this, grid_, customers_, [this] { showCurrentCustomer(); })
{
    buildControls();
    onClick(QStringLiteral("Command4"), [this] { preview(); });
    onClick(QStringLiteral("Command5"), [this] { print(LabelRun::kPrint); });
    onClick(QStringLiteral("Command2"), [this] { print(LabelRun::kPrintWithCutLines); });
    onClick(QStringLiteral("Command9"), [this] { applyFontSize(); });
    onClick(QStringLiteral("Command10"), [this] { grid_.applyFontName(text(QStringLiteral("Combo2"))); });
    onClick(QStringLiteral("Command3"), [this] { close(); });
    load();
}

void bqdy::buildControls()
{
    build(controlTable(), QStringLiteral("宋体"), 9);
    NameCheck names(*this); // the boxes of its fill and adjustment tables are among its controls
    checkFillNames(names, kFill);
    for (const OriginBox &o : kOrigin)
        names.control(o.box, "adjustment");
    names.require();

    // The preview, print and exit buttons share one face: the smallest any of them
    // took to show its caption.
    const QList<QWidget *> buttons = {control(QStringLiteral("Command4")), control(QStringLiteral("Command2")),
                                      control(QStringLiteral("Command5")), control(QStringLiteral("Command3"))};
    double shared = kLarger;
    for (const QWidget *b : buttons)
        shared = std::min(shared, b->font().pointSizeF());
    for (QWidget *b : buttons) {
        QFont f = b->font();
        f.setPointSizeF(shared);
        b->setFont(f);
    }

    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // "共需" and "张A4纸" keep the system's window colours.
    for (const char *name : {"Label5", "Label6"})
        if (QWidget *l = control(QString::fromLatin1(name))) {
            l->setPalette(QApplication::palette());
            l->setAutoFillBackground(true);
        }
    for (const char *name : {"Combo1", "Combo2"})
        if (auto *b = qobject_cast<QComboBox *>(control(QString::fromLatin1(name))))
            b->setEditable(true);
    setText(QStringLiteral("Combo1"), QStringLiteral("10"));
    setText(QStringLiteral("Combo2"), QStringLiteral("宋体"));
}

void bqdy::load()
{
    // An unreadable file, or no customer to print.
    loadError_ = SecondFile::openMessage(platform().programFolder(), {QStringLiteral("khb")});
    showCurrentCustomer();
    const int n = customers_.recordCount();
    setText(QStringLiteral("Text131"), QString::number(n));
    setText(QStringLiteral("Text136"), QString::number(labelsheet::sheetsFor(n)));
    // Nothing to show or print without a customer.
    for (const char *name : {"Command4", "Command5", "Command2"})
        control(QString::fromLatin1(name))->setEnabled(n > 0);
}

void bqdy::activate()
{
    if (loadError_.isEmpty()) {
        // Customers or adjustment the file could not read to the end.
        if (!tellReadFailure(*this, customers_))
            tellReadFailure(*this, adjustment_);
        return;
    }
    const QString text = std::exchange(loadError_, QString());
    message({text, kProgramTitle, MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok});
}

void bqdy::showCurrentCustomer()
{
    fillBoxes(*this, kFill, FillSources{nullptr, &customers_, &adjustment_});
}

void bqdy::refuse(const QString &text, const QString &control)
{
    message({text, kInfoTitle, MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
    if (QWidget *w = control.isEmpty() ? nullptr : this->control(control))
        w->setFocus(Qt::OtherFocusReason);
}

// Without a customer there is nothing to run (and the count is 0): nothing is said.
bool bqdy::sheetCountUsable()
{
    if (!customers_.hasCurrent())
        return false;
    if (labelsheet::sheetCountOf(text(QStringLiteral("Text136"))))
        return true;
    refuse(QStringLiteral("请输入正确的张数"), QStringLiteral("Text136"));
    return false;
}

bool bqdy::fontSizeUsable()
{
    if (usableFontSize(text(QStringLiteral("Combo1"))))
        return true;
    refuse(numberRefusal(kSizeCaption, fontPoints), QStringLiteral("Combo1"));
    return false;
}

// The print adjustment in the hidden boxes, in twips; a value that is not wholly a
// number within half a metre is refused, naming where it comes from.
std::optional<labelsheet::Point> bqdy::usableOrigin()
{
    const OriginRead read = readOrigin(*this);
    if (const OriginBox *o = read.refused)
        refuse(numberRefusal(QString::fromUtf8(o->caption), storedOffsetTwips) +
                   QStringLiteral("\n该值取自数据库文件 %1 的打印调整（dytj 表 %2 字段）。")
                       .arg(secondFileShown(platform()), QString::fromLatin1(o->field)),
               QString());
    return read.origin;
}

// The preview reads no size and refuses no adjustment: it fits the lines as the
// print will, with the adjustment where it is usable.
void bqdy::preview()
{
    if (sheetCountUsable())
        run_.run(LabelRun::kPreview, readOrigin(*this).origin.value_or(labelsheet::Point{0, 0}));
}

void bqdy::print(const LabelRun::Kind &kind)
{
    if (!sheetCountUsable() || !fontSizeUsable())
        return;
    const std::optional<labelsheet::Point> origin = usableOrigin();
    if (origin && run_.run(kind, *origin))
        notePrinted();
}

void bqdy::applyFontSize()
{
    if (const std::optional<double> size = usableFontSize(text(QStringLiteral("Combo1"))))
        grid_.applyFontSize(*size);
    else
        refuse(numberRefusal(kSizeCaption, fontPoints), QStringLiteral("Combo1"));
}

} // namespace mq
