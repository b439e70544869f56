#include "customers/khsz2.h"
#include "customers/customerlist.h"
#include "customers/pinyin.h"
#include "customers/initialssearch.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/datagrid.h"
#include <QLineEdit>
#include <QPushButton>

namespace mq {

namespace {

using namespace ctl;

constexpr int kBoxH = 375;
const QString kTitle = QStringLiteral("客户管理,信息提示");
constexpr int kLineLeft = 120, kLineWidth = 8535;

const ControlSpec kTop[] = {
    {Kind::Label, "Label1", QStringLiteral("客 户 管 理"), 120, 120, 2400, 375, nullptr, nullptr, 14, Bold},
    label("Label2", QStringLiteral("请输入收件人公司名称"), 1440, 480 + 60, 2235),
    box("Text21", 3720, 480, 2295, kBoxH),
    button("Command9", QStringLiteral("简码查找(&J)"), 6000, 480, 1215, kBoxH),
    button("Command6", QStringLiteral("刷新(&R)"), 7320, 480, 1095, kBoxH),
    // The rules of the record block; the remarks box reaches over the two short ones.
    {Kind::Line, "Line1_0", {}, kLineLeft, 1080, kLineWidth, 0},
    {Kind::Line, "Line1_1", {}, kLineLeft, 1620, kLineWidth, 0},
    {Kind::Line, "Line1_2", {}, kLineLeft, 2100, kLineWidth, 0},
    {Kind::Line, "Line1_3", {}, kLineLeft, 2580, kLineWidth, 0},
    {Kind::Line, "Line1_4", {}, kLineLeft, 3060, 5520, 0},
    {Kind::Line, "Line1_5", {}, kLineLeft, 3540, 5520, 0},
    {Kind::Line, "Line1_6", {}, kLineLeft, 4020, kLineWidth, 0},
    {Kind::Line, "Line1_7", {}, kLineLeft, 4560, kLineWidth, 0},
};

const ControlSpec kBottom[] = {
    label("Label16", QStringLiteral("点击下表选择"), 120, 4680 + 90, 1455),
    button("Command1", QStringLiteral("修改(&M)"), 2280, 4680, 1095, 435),
    button("Command4", QStringLiteral("保存(&S)"), 3480, 4680, 1095, 435),
    button("Command3", QStringLiteral("取消(&C)"), 4680, 4680, 1095, 435),
    button("Command2", QStringLiteral("删除(&D)"), 5880, 4680, 975, 435),
    button("Command5", QStringLiteral("退出(&X)"), 6960, 4680, 1095, 435),
    grid("DataGrid1", 120, 5280, 8535, 2415),
    hiddenBox("Text19"), // gsmczmjc
};

const std::vector<ControlSpec> kControls = CustomerList::withRecordBlock(
    kTop, 1200, {QStringLiteral("联系  人"), QStringLiteral("区    号"), QStringLiteral("传    真")}, kBottom);

const QStringList kEnterChain = {"Text8", "Text9",  "Text10", "Text11", "Text12", "Text13", "Text3",
                                 "Text4", "Text1",  "Text5",  "Text6",  "Text16", "Text2",  "Text7",
                                 "Text15", "Text14", "Text17", "Text18", "Command4"};

QList<FieldBox> editedBoxes()
{
    QList<FieldBox> boxes;
    for (const FieldBox &fb : CustomerList::recordBoxes())
        boxes.append(fb);
    boxes.append(FieldBox{"Text19", "gsmczmjc"});
    return boxes;
}

RecordEditor::Config editorConfig()
{
    RecordEditor::Config c = RememberingEditor::baseConfig();
    c.boxes = editedBoxes();
    c.tooFewText = QStringLiteral("客户数据库不可为空");
    c.confirmDeleteText = QStringLiteral("是否确定删除当前客户?");
    c.confirmDeleteTitle = kTitle;
    return c;
}

} // namespace

khsz2::khsz2(Platform &platform, QWidget *parent)
    : FormWindow(platform, "khsz2", QStringLiteral("客户管理"), 8775, 7815, parent),
      view_(platform.programFolder(), DbFile::Main, QStringLiteral("khb")),
      checks_(CustomerList::recordBoxes(), {kTitle, kTitle, kTitle},
              {{"dzh", QStringLiteral("公司地址")}, {"yb6", QStringLiteral("邮编")}})
{
    build(kControls, QStringLiteral("宋体"), 10.5);
    setEnterChain(kEnterChain);
    grid_ = qobject_cast<DataGrid *>(control(QStringLiteral("DataGrid1")));
    CustomerList::bindGrid(*grid_, view_);
    editor_ = std::make_unique<RememberingEditor>(*this, view_, grid_, editorConfig());
    grid_->onRowChosen = [this] { editor_->showCurrent(); };

    onClick(QStringLiteral("Command1"), [this] { beginEdit(); });
    onClick(QStringLiteral("Command4"), [this] { save(); });
    onClick(QStringLiteral("Command3"), [this] { editor_->cancel(); });
    onClick(QStringLiteral("Command2"), [this] { editor_->removeCurrent(); });
    onClick(QStringLiteral("Command5"), [this] { close(); });
    onClick(QStringLiteral("Command6"), [this] { listAll(); });
    onClick(QStringLiteral("Command9"), [this] { searchByInitials(); });

    editor_->load();
}

void khsz2::activate()
{
    listAll();
    focusIfEnabled(QStringLiteral("Command5"));
}

void khsz2::listAll()
{
    editor_->listAll();
}

void khsz2::focusIfEnabled(const QString &name)
{
    if (QWidget *w = control(name); w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

void khsz2::beginEdit()
{
    editor_->beginEdit();
    box(QStringLiteral("Text8"))->setFocus(Qt::OtherFocusReason);
}

void khsz2::save()
{
    // The initials come from the name as typed, blanks included; they are stored trimmed.
    setText(QStringLiteral("Text19"), companyInitials(text(QStringLiteral("Text1"))));
    editor_->save([this] { return checks_.run(*this); });
}

void khsz2::searchByInitials()
{
    switch (InitialsSearch::run(*this, view_, *grid_, QStringLiteral("Text21"))) {
    case InitialsSearch::Outcome::NoText:
    case InitialsSearch::Outcome::Unread:
        return;
    case InitialsSearch::Outcome::Found:
        editor_->showCurrent();
        focusIfEnabled(QStringLiteral("Command1"));
        return;
    case InitialsSearch::Outcome::SearchAgain:
        listAll();
        setText(QStringLiteral("Text21"), QString());
        box(QStringLiteral("Text21"))->setFocus(Qt::OtherFocusReason);
        return;
    case InitialsSearch::Outcome::GiveUp:
        listAll();
        focusIfEnabled(QStringLiteral("Command5"));
        return;
    }
}

} // namespace mq
