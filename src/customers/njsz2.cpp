#include "customers/njsz2.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/datagrid.h"
#include <QLineEdit>

namespace mq {

namespace {

using namespace ctl;

const ControlSpec kControls[] = {
    {Kind::Label, "Label1", QStringLiteral("内件名称管理"), 1920, 120, 2400, 375, nullptr, nullptr, 14, Bold},
    label("Label2", QStringLiteral("内件名称"), 360, 720 + 60, 975),
    box("Text1", 1440, 720, 3615, 375),
    button("Command1", QStringLiteral("修改(&M)"), 120, 1320, 1095, 435),
    button("Command4", QStringLiteral("保存(&S)"), 1320, 1320, 1095, 435),
    button("Command3", QStringLiteral("取消(&C)"), 2520, 1320, 1095, 435),
    button("Command2", QStringLiteral("删除(&D)"), 3720, 1320, 1095, 435),
    button("Command5", QStringLiteral("退出(&X)"), 4920, 1320, 1095, 435),
    label("Label3", QStringLiteral("点击下表选择"), 120, 1920, 1455),
    grid("DataGrid1", 120, 2220, 5895, 3255),
};

RecordEditor::Config editorConfig()
{
    RecordEditor::Config c = RememberingEditor::baseConfig();
    c.boxes = {{"Text1", "njmc"}};
    c.tooFewText = QStringLiteral("内件名称不可为空，至少保留一条");
    c.confirmDeleteText = QStringLiteral("是否确定删除?");
    c.confirmDeleteTitle = QStringLiteral("删除当前");
    c.confirmDeleteIcon = MsgIcon::None;
    return c;
}

} // namespace

njsz2::njsz2(Platform &platform, QWidget *parent)
    : FormWindow(platform, "njsz2", QStringLiteral("内件名称管理"), 6135, 5595, parent),
      view_(platform.programFolder(), DbFile::Main, QStringLiteral("njmc"))
{
    build(kControls, QStringLiteral("宋体"), 10.5);
    grid_ = qobject_cast<DataGrid *>(control(QStringLiteral("DataGrid1")));
    grid_->bind(view_, {{QStringLiteral("njmc"), QStringLiteral("内件名称")}});
    grid_->setColumnWidth(0, FormBuilder::px(3600));
    editor_ = std::make_unique<RememberingEditor>(*this, view_, grid_, editorConfig());
    grid_->onRowChosen = [this] { editor_->showCurrent(); };

    onClick(QStringLiteral("Command1"), [this] { editor_->beginEdit(); });
    onClick(QStringLiteral("Command4"), [this] { save(); });
    onClick(QStringLiteral("Command3"), [this] { editor_->cancel(); });
    onClick(QStringLiteral("Command2"), [this] { editor_->removeCurrent(); });
    onClick(QStringLiteral("Command5"), [this] { close(); });

    editor_->load();
}

void njsz2::activate()
{
    editor_->listAll();
}

void njsz2::save()
{
    editor_->save([this] {
        if (!text(QStringLiteral("Text1")).isEmpty())
            return true;
        message({QStringLiteral("请输入内件名称"), QStringLiteral("名称修改"), MsgIcon::None, MsgButtons::Ok,
                 MsgResult::Ok});
        box(QStringLiteral("Text1"))->setFocus(Qt::OtherFocusReason);
        return false;
    });
}

} // namespace mq
