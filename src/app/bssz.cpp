#include "app/bssz.h"
#include "ui/readfailure.h"
#include "ui/namecheck.h"
#include "app/recordchecks.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/datagrid.h"

namespace mq {

namespace {

constexpr int kRow = 420; // one row of the box block
constexpr int kBoxH = 315;

using namespace ctl;


const ControlSpec kControls[] = {
    label("Label1", QStringLiteral("邮    编"), 240, 240 + 30, 975),
    box("Text9", 1320, 240, 375), box("Text10", 1740, 240, 375), box("Text11", 2160, 240, 375),
    box("Text12", 2580, 240, 375), box("Text13", 3000, 240, 375), box("Text14", 3420, 240, 375),
    label("Label2", QStringLiteral("公司地址"), 240, 240 + kRow + 30, 975), box("Text2", 1320, 240 + kRow, 3600),
    label("Label3", QStringLiteral("省/市"), 5040, 240 + kRow + 30, 735), box("Text4", 5760, 240 + kRow, 1455),
    label("Label4", QStringLiteral("市/县/区"), 7320, 240 + kRow + 30, 855), box("Text5", 8160, 240 + kRow, 1455),
    label("Label5", QStringLiteral("公司名称"), 240, 240 + 2 * kRow + 30, 975), box("Text1", 1320, 240 + 2 * kRow, 3600),
    label("Label6", QStringLiteral("如为个人则为姓名(个人):例张三(个人)"), 5040, 240 + 2 * kRow + 30, 4575),
    label("Label7", QStringLiteral("联系  人"), 240, 240 + 3 * kRow + 30, 975), box("Text7", 1320, 240 + 3 * kRow, 1815),
    label("Label8", QStringLiteral("区   号"), 3240, 240 + 3 * kRow + 30, 735), box("Text16", 3960, 240 + 3 * kRow, 975),
    label("Label9", QStringLiteral("如北京为010或0086-10"), 5040, 240 + 3 * kRow + 30, 4575),
    label("Label10", QStringLiteral("电    话"), 240, 240 + 4 * kRow + 30, 975), box("Text3", 1320, 240 + 4 * kRow, 3600),
    label("Label11", QStringLiteral("传    真"), 240, 240 + 5 * kRow + 30, 975), box("Text6", 1320, 240 + 5 * kRow, 3600),
    label("Label12", QStringLiteral("备注"), 5040, 240 + 5 * kRow + 30, 615),
    box("Text15", 5760, 240 + 5 * kRow, 3855, 2 * kRow + kBoxH, Multiline),
    label("Label13", QStringLiteral("手   机"), 240, 240 + 6 * kRow + 30, 975), box("Text8", 1320, 240 + 6 * kRow, 3600),
    label("Label14", QStringLiteral("电子邮件"), 240, 240 + 7 * kRow + 30, 975), box("Text17", 1320, 240 + 7 * kRow, 3600),
    label("Label15", QStringLiteral("国    家"), 240, 240 + 8 * kRow + 30, 975), box("Text18", 1320, 240 + 8 * kRow, 3600),
    button("Command1", QStringLiteral("修改(&M)"), 240, 4080, 1095, 435), button("Command4", QStringLiteral("保存(&S)"), 1440, 4080, 1095, 435),
    button("Command3", QStringLiteral("取消(&C)"), 2640, 4080, 1095, 435), button("Command5", QStringLiteral("退出(&X)"), 3840, 4080, 1095, 435),
    button("Command7", QStringLiteral("加入缓冲区"), 5040, 4080, 1215, 435), button("Command8", QStringLiteral("加入当前记录"), 6360, 4080, 1455, 435),
    button("Command9", QStringLiteral("添加"), 7920, 4080, 735, 435), button("Command2", QStringLiteral("删除"), 8760, 4080, 855, 435),
    grid("DataGrid1", 240, 4680, 9375, 2400),
    label("Label16", QStringLiteral("如何更换记录（以将第二条记录变为第一条记录为例）"), 240, 7200 + 30, 6000),
    label("Label17", QStringLiteral("1、点击第二条记录"), 240, 7500 + 30, 3000),
    label("Label18", QStringLiteral("2、点击加入缓冲区"), 240, 7800 + 30, 3000),
    label("Label19", QStringLiteral("3、点击第一条记录"), 240, 8100 + 30, 3000),
    label("Label20", QStringLiteral("4、点击加入当前记录"), 240, 8400 + 30, 3000),
    label("Label21", QStringLiteral("注：中文快递为第一条记录，英文为尾记录。"), 240, 8700 + 30, 9375),
    label("Label22", QStringLiteral("注：中文信封、快递单默认为第一条记录为发件人，英文快递单为最后一条记录"), 240, 9000 + 30, 9375),
    // The buffer: one sender row, kept while the window is open.
    hiddenBox("Text19"), hiddenBox("Text20"), hiddenBox("Text21"), hiddenBox("Text22"), hiddenBox("Text23"), hiddenBox("Text36"),
    hiddenBox("Text35"), hiddenBox("Text33"), hiddenBox("Text34"), hiddenBox("Text24"), hiddenBox("Text25"), hiddenBox("Text26"),
    hiddenBox("Text27"), hiddenBox("Text28"), hiddenBox("Text29"), hiddenBox("Text30"), hiddenBox("Text31"), hiddenBox("Text32"),
};


// Box, field and buffer box of each of the eighteen sender fields.
struct SenderField {
    const char *box;
    const char *field;
    const char *buffer;
};

const SenderField kFields[] = {
    {"Text1", "gsmc", "Text27"}, {"Text2", "dzh", "Text24"},  {"Text3", "dh", "Text30"},
    {"Text4", "hp", "Text25"},   {"Text5", "hc", "Text26"},   {"Text6", "chzh", "Text31"},
    {"Text7", "lxr", "Text28"},  {"Text8", "sj", "Text32"},   {"Text9", "yb1", "Text19"},
    {"Text10", "yb2", "Text20"}, {"Text11", "yb3", "Text21"}, {"Text12", "yb4", "Text22"},
    {"Text13", "yb5", "Text23"}, {"Text14", "yb6", "Text36"}, {"Text15", "bzh", "Text35"},
    {"Text16", "dhqh", "Text29"}, {"Text17", "dzyj", "Text33"}, {"Text18", "dhhqh", "Text34"},
};

using E = FieldCheck::Empty;
const FieldCheck kChecks[] = {
    {"Text9", QStringLiteral("邮编1"), 1, E::Required, QStringLiteral("邮编")},
    {"Text10", QStringLiteral("邮编2"), 1, E::Required, QStringLiteral("邮编")},
    {"Text11", QStringLiteral("邮编3"), 1, E::Required, QStringLiteral("邮编")},
    {"Text12", QStringLiteral("邮编4"), 1, E::Required, QStringLiteral("邮编")},
    {"Text13", QStringLiteral("邮编5"), 1, E::Required, QStringLiteral("邮编")},
    {"Text14", QStringLiteral("邮编6"), 1, E::Required, QStringLiteral("邮编")},
    {"Text2", QStringLiteral("地址"), 50, E::Required, QStringLiteral("地址")},
    {"Text1", QStringLiteral("公司名称"), 50, E::Required, QStringLiteral("公司名称")},
    {"Text7", QStringLiteral("联系人"), 50, E::Required, QStringLiteral("联系人")},
    {"Text16", QStringLiteral("电话区号"), 10, E::Required, QStringLiteral("电话区号")},
    {"Text3", QStringLiteral("电话"), 20, E::Required, QStringLiteral("电话")},
    {"Text4", QStringLiteral("省/市"), 25, E::Required, QStringLiteral("省/市")},
    {"Text5", QStringLiteral("市/县"), 25, E::Required, QStringLiteral("市/县")},
    {"Text6", QStringLiteral("传真"), 20, E::AskToSkip, QStringLiteral("传真")},
    {"Text8", QStringLiteral("手机"), 20, E::AskToSkip, QStringLiteral("手机")},
    {"Text17", QStringLiteral("电子邮件"), 50, E::AskToSkip, QStringLiteral("电子邮件")},
    {"Text15", {}, 0, E::AskToSkip, QStringLiteral("备注")},
    {"Text18", QStringLiteral("国家"), 30, E::AskToSkip, QStringLiteral("国家")},
};

const QStringList kEnterChain = {"Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text2", "Text4", "Text5",
                                 "Text1", "Text7", "Text16", "Text3", "Text6", "Text8", "Text17", "Text18", "Command4"};

RecordEditor::Config editorConfig()
{
    RecordEditor::Config c;
    for (const SenderField &f : kFields)
        c.boxes.append(FieldBox{f.box, f.field});
    c.minimumRows = 2;
    c.tooFewText = QStringLiteral("数据库不可小于2条");
    c.confirmDeleteText = QStringLiteral("是否确定删除当前记录?");
    return c;
}

} // namespace

bssz::bssz(Platform &platform, QWidget *parent)
    : FormWindow(platform, "bssz", QStringLiteral("本公司设置"), 9855, 9420, parent),
      view_(platform.programFolder(), DbFile::Main, QStringLiteral("bssz"))
{
    build(kControls, QStringLiteral("宋体"), 10.5);
    NameCheck names(*this); // the boxes of its field and check tables are among its controls
    for (const SenderField &f : kFields)
        names.control(f.box, "fields").control(f.buffer, "fields");
    for (const FieldCheck &c : kChecks)
        names.control(c.box, "checks");
    names.require();
    setEnterChain(kEnterChain);
    grid_ = qobject_cast<DataGrid *>(control(QStringLiteral("DataGrid1")));
    grid_->bind(view_, {{"gsmc", QStringLiteral("公司名称")}, {"dzh", QStringLiteral("地址")},
                        {"lxr", QStringLiteral("联系人")}, {"dhqh", QStringLiteral("电话区号")},
                        {"dh", QStringLiteral("电话")}, {"chzh", QStringLiteral("传真")},
                        {"sj", QStringLiteral("手机")}});
    editor_ = std::make_unique<RecordEditor>(*this, view_, grid_, editorConfig());
    grid_->onRowChosen = [this] { editor_->showCurrent(); };

    onClick(QStringLiteral("Command1"), [this] { editor_->beginEdit(); });
    onClick(QStringLiteral("Command4"), [this] { save(); });
    onClick(QStringLiteral("Command3"), [this] { editor_->cancel(); });
    onClick(QStringLiteral("Command5"), [this] { exitWindow(); });
    onClick(QStringLiteral("Command7"), [this] { toBuffer(); });
    onClick(QStringLiteral("Command8"), [this] { fromBuffer(); });
    onClick(QStringLiteral("Command9"), [this] { addRow(); });
    onClick(QStringLiteral("Command2"), [this] { editor_->removeCurrent(); });

    editor_->load();
}

void bssz::activate()
{
    tellReadFailure(*this, view_);
}

void bssz::save()
{
    const CheckTitles titles{QStringLiteral("本公司设置,信息提示"), QStringLiteral("客户添加")};
    editor_->save([this, &titles] { return runFieldChecks(*this, kChecks, titles); });
}

void bssz::toBuffer()
{
    if (!view_.hasCurrent())
        return;
    for (const SenderField &f : kFields)
        setText(QString::fromLatin1(f.buffer), view_.field(QString::fromLatin1(f.field)));
    bufferFilled_ = true;
}

void bssz::fromBuffer()
{
    // Only a buffered sender may overwrite the current row.
    if (!bufferFilled_ || !view_.hasCurrent())
        return;
    for (const SenderField &f : kFields)
        setText(QString::fromLatin1(f.box), text(QString::fromLatin1(f.buffer)));
    editor_->writeBoxes(false);
    editor_->showCurrent();
}

void bssz::addRow()
{
    editor_->writeBoxes(true);
}

void bssz::exitWindow()
{
    view_.refresh();
    close();
}

} // namespace mq
