#include "customers/khsz1.h"
#include "customers/pinyin.h"
#include "customers/recordsearch.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include <QKeyEvent>
#include <QLineEdit>

namespace mq {

namespace {

using namespace ctl;

constexpr int kColumns = 19;    // Text1_0 to Text1_18, one per column of khb
constexpr int kInitialsBox = 18;
constexpr int kCountryBox = 17;

QString boxName(int index)
{
    return QStringLiteral("Text1_%1").arg(index);
}

// A box that opens holding a text.
ControlSpec boxWith(const char *name, const QString &text, int left, int top, int width, int height = 315,
                    unsigned flags = 0)
{
    ControlSpec c = box(name, left, top, width, height, flags);
    c.caption = text;
    return c;
}

constexpr int kRow = 480; // one framed row
constexpr int kTop = 720;
constexpr int top(int row) { return kTop + row * kRow; }
constexpr int labelTop(int row) { return top(row) + 30; }
constexpr int line(int row) { return top(row) - 60; }

const ControlSpec kControls[] = {
    {Kind::Label, "Label1", QStringLiteral("客 户 添 加"), 3600, 180, 2400, 375, nullptr, nullptr, 15, Bold},
    {Kind::Line, "Line1_0", {}, 120, line(0), 9360, 0},
    {Kind::Line, "Line1_1", {}, 120, line(1), 9360, 0},
    {Kind::Line, "Line1_2", {}, 120, line(2), 9360, 0},
    {Kind::Line, "Line1_3", {}, 120, line(3), 9360, 0},
    {Kind::Line, "Line1_4", {}, 120, line(4), 9360, 0},
    {Kind::Line, "Line1_5", {}, 120, line(5), 9360, 0},
    {Kind::Line, "Line1_6", {}, 120, line(6), 4920, 0}, // the remarks box reaches past it
    {Kind::Line, "Line1_7", {}, 120, line(7) + 120, 9360, 0},
    label("Label2", QStringLiteral("公司名称"), 240, labelTop(0), 975),
    label("Label3", QStringLiteral("如为个人则为姓名(个人):例张三(个人)"), 5040, labelTop(0), 4440),
    label("Label4", QStringLiteral("区  号"), 240, labelTop(1), 975),
    label("Label5", QStringLiteral("如北京为010或0086-10"), 2640, labelTop(1), 2340),
    label("Label6", QStringLiteral("电话"), 5040, labelTop(1), 615),
    label("Label7", QStringLiteral("公司地址"), 240, labelTop(2), 975),
    label("Label8", QStringLiteral("省/市"), 5040, labelTop(2), 615),
    label("Label9", QStringLiteral("市/县"), 7320, labelTop(2), 615),
    label("Label10", QStringLiteral("联系人"), 240, labelTop(3), 975),
    label("Label11", QStringLiteral("传真"), 5040, labelTop(3), 615),
    label("Label12", QStringLiteral("手  机"), 240, labelTop(4), 975),
    label("Label13", QStringLiteral("邮编"), 5040, labelTop(4), 615),
    label("Label14", QStringLiteral("电子邮件"), 240, labelTop(5), 975),
    label("Label15", QStringLiteral("备注"), 5040, labelTop(5), 615),
    label("Label16", QStringLiteral("国   家"), 240, labelTop(6), 975),
    // Boxes in the order of the Tab key: post code, address, province, city,
    // company, contact, area code, phone, fax, mobile, e-mail, remarks, the
    // buttons, and last the country.
    boxWith("Text1_9", QStringLiteral("0"), 5760, top(4), 375),
    boxWith("Text1_10", QStringLiteral("0"), 6180, top(4), 375),
    boxWith("Text1_11", QStringLiteral("0"), 6600, top(4), 375),
    boxWith("Text1_12", QStringLiteral("0"), 7020, top(4), 375),
    boxWith("Text1_13", QStringLiteral("0"), 7440, top(4), 375),
    boxWith("Text1_14", QStringLiteral("0"), 7860, top(4), 375),
    box("Text1_3", 1320, top(2), 3600),
    box("Text1_4", 5760, top(2), 1455),
    box("Text1_5", 7920, top(2), 1455),
    box("Text1_0", 1320, top(0), 3600),
    box("Text1_6", 1320, top(3), 3600),
    box("Text1_1", 1320, top(1), 1215),
    box("Text1_2", 5760, top(1), 3615),
    boxWith("Text1_7", QStringLiteral("传真"), 5760, top(3), 3615),
    box("Text1_8", 1320, top(4), 3600),
    boxWith("Text1_15", QStringLiteral("电子邮件"), 1320, top(5), 3600),
    boxWith("Text1_16", QStringLiteral("备注"), 5760, top(5), 3615, kRow + 315, Multiline),
    button("Command1", QStringLiteral("保存(&S)"), 2280, top(7) + 300, 1215, 435),
    button("Command4", QStringLiteral("取消(&C)"), 4200, top(7) + 300, 1215, 435),
    button("Command5", QStringLiteral("退出(&X)"), 6120, top(7) + 300, 1215, 435),
    boxWith("Text1_17", QStringLiteral("国家"), 1320, top(6), 3600),
    hiddenBox("Text1_18"),
};

// Enter walks the boxes in column order (company name, area code, ..., remarks),
// then the country box, then the save button.
QStringList enterChain()
{
    QStringList chain;
    for (int i = 0; i <= kCountryBox; ++i)
        chain << boxName(i);
    chain << QStringLiteral("Command1");
    return chain;
}

// Text1_i -> i; -1 for any other name.
int boxIndex(const QString &name)
{
    static const QString prefix = QStringLiteral("Text1_");
    if (!name.startsWith(prefix))
        return -1;
    bool ok = false;
    const int i = name.mid(prefix.size()).toInt(&ok);
    return ok ? i : -1;
}

// The box of each checked field, by column position.
const FieldBox kFieldBoxes[] = {
    {"Text1_0", "gsmc"}, {"Text1_1", "dhqh"},  {"Text1_2", "dh"},    {"Text1_3", "dzh"},   {"Text1_4", "sheng"},
    {"Text1_5", "shi"},  {"Text1_6", "lxr"},   {"Text1_7", "chzh"},  {"Text1_8", "sj"},    {"Text1_9", "yb1"},
    {"Text1_10", "yb2"}, {"Text1_11", "yb3"},  {"Text1_12", "yb4"},  {"Text1_13", "yb5"},  {"Text1_14", "yb6"},
    {"Text1_15", "dzyj"}, {"Text1_16", "bzh"}, {"Text1_17", "dhhqh"}, {"Text1_18", "gsmczmjc"},
};

} // namespace

khsz1::khsz1(Platform &platform, QWidget *parent)
    : FormWindow(platform, "khsz1", QStringLiteral("客户添加"), 9600, 5040, parent),
      view_(platform.programFolder(), DbFile::Main, QStringLiteral("khb")),
      checks_(kFieldBoxes, {QStringLiteral("客户添加,信息提示"), QStringLiteral("客户添加"), QStringLiteral("警告")})
{
    build(kControls, QStringLiteral("宋体"), 10.5);
    setEnterChain(enterChain());

    onClick(QStringLiteral("Command1"), [this] { addCustomer(); });
    onClick(QStringLiteral("Command4"), [this] { clearBoxes(); });
    onClick(QStringLiteral("Command5"), [this] { close(); });
}

void khsz1::activate()
{
    box(boxName(0))->setFocus(Qt::OtherFocusReason);
}

void khsz1::clearBoxes()
{
    for (int i = 0; i < kColumns; ++i)
        setText(boxName(i), QString());
}

void khsz1::addCustomer()
{
    const QString company = text(boxName(0));
    setText(boxName(kInitialsBox), companyInitials(company));
    if (!checks_.run(*this))
        return;

    const bool exists = RecordSearch::equalsIgnoringCase(view_, QStringLiteral("gsmc"), company);
    // A customer book that cannot be read is never taken for one without the name.
    if (const QString unread = view_.takeReadFailure(); !unread.isEmpty()) {
        tellUnsaved(unread);
        return;
    }
    if (exists) {
        message({QStringLiteral("此客户已存在！"), QStringLiteral("提示窗口"), MsgIcon::None, MsgButtons::Ok,
                 MsgResult::Ok});
        box(boxName(0))->setFocus(Qt::OtherFocusReason);
        return;
    }

    // Column i takes box i as typed; an empty box leaves its column unset.
    view_.addNew();
    for (int i = 0; i < kColumns; ++i)
        if (const QString value = text(boxName(i)); !value.isEmpty())
            view_.setField(i, value);
    if (!view_.update()) {
        tellUnsaved(view_.errorString());
        return;
    }
    clearBoxes();
}

void khsz1::tellUnsaved(const QString &why)
{
    message({QStringLiteral("数据未能保存：") + why, windowTitle(), MsgIcon::Critical, MsgButtons::Ok, MsgResult::Ok});
}

bool khsz1::eventFilter(QObject *o, QEvent *e)
{
    // The Down arrow walks the Enter chain backwards, from the area code to the remarks.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Down) {
        const int i = boxIndex(o->objectName());
        if (i >= 1 && i < kCountryBox) {
            box(boxName(i - 1))->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return FormWindow::eventFilter(o, e);
}

} // namespace mq
