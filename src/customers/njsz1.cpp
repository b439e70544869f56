#include "customers/njsz1.h"
#include "customers/recordsearch.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include <QLineEdit>

namespace mq {

namespace {

using namespace ctl;

const ControlSpec kControls[] = {
    label("Label1", QStringLiteral("请输入内件名称"), 360, 480 + 60, 1575),
    box("Text1", 2040, 480, 2775, 375),
    button("Command1", QStringLiteral("保存"), 600, 1320, 1095, 435),
    button("Command2", QStringLiteral("取消"), 2040, 1320, 1095, 435), // no action of its own
    button("Command3", QStringLiteral("退出"), 3480, 1320, 1095, 435),
};

} // namespace

njsz1::njsz1(Platform &platform, QWidget *parent)
    : FormWindow(platform, "njsz1", QStringLiteral("内件名称添加"), 5280, 2160, parent),
      view_(platform.programFolder(), DbFile::Main, QStringLiteral("njmc"))
{
    build(kControls, QStringLiteral("宋体"), 10.5);
    onClick(QStringLiteral("Command1"), [this] { addName(); });
    onClick(QStringLiteral("Command3"), [this] { close(); });
}

void njsz1::activate()
{
    focusName();
}

void njsz1::focusName()
{
    box(QStringLiteral("Text1"))->setFocus(Qt::OtherFocusReason);
}

void njsz1::tellUnsaved(const QString &why)
{
    message({QStringLiteral("数据未能保存：") + why, windowTitle(), MsgIcon::Critical, MsgButtons::Ok, MsgResult::Ok});
}

void njsz1::addName()
{
    const QString name = text(QStringLiteral("Text1"));
    if (name.isEmpty()) {
        message({QStringLiteral("请输入内件名称"), QStringLiteral("内件名称添加"), MsgIcon::Information, MsgButtons::Ok,
                 MsgResult::Ok});
        focusName();
        return;
    }
    const bool exists = RecordSearch::equalsIgnoringCase(view_, QStringLiteral("njmc"), name);
    // Item names that cannot be read are never taken for a list without the name.
    if (const QString unread = view_.takeReadFailure(); !unread.isEmpty()) {
        tellUnsaved(unread);
        return;
    }
    if (exists) {
        message({QStringLiteral("此内件名称已存在！"), QStringLiteral("提示窗口"), MsgIcon::None, MsgButtons::Ok,
                 MsgResult::Ok});
        focusName();
    } else {
        // Stored as typed, blanks included.
        view_.addNew();
        view_.setField(QStringLiteral("njmc"), name);
        if (!view_.update())
            tellUnsaved(view_.errorString());
    }
    setText(QStringLiteral("Text1"), QString());
}

} // namespace mq
