/*
 * Describes the backup window as data, a control list and a Spec, and leaves the behaviour and the
 * file copying to DatabaseCopyWindow.
 */
#include "app/sjbf.h"
#include "ui/controls.h"

namespace mq {

namespace {

using namespace ctl;

const ControlSpec kControls[] = {
    {Kind::Frame, "Frame1", {}, 1200, 2040, 5055, 1215},
    in("Frame1", label("Label2", QStringLiteral("选择备份文件路径"), 120, 840, 1695)),
    in("Frame1", box("Text2", 2040, 720, 2535, 300)),
    in("Frame1", button("Command2", QStringLiteral("<<"), 4560, 720, 375, 300)),
    {Kind::Progress, "ProgressBar1", {}, 2280, 3360, 2655, 375},
    button("Command3", QStringLiteral("开始备份"), 2400, 3840, 1575, 495),
    button("Command4", QStringLiteral("退出"), 4200, 3840, 1215, 495),
    label("Label4", QStringLiteral("备份时文件名需为vesksjk"), 2880, 4560, 2655),
    hiddenBox("Text1"),
};

// The control names must match rows of kControls. Here Text2 is the visible box and Text1 the
// hidden one; sjhf has them the other way round.
const DatabaseCopyWindow::Spec kSpec{
    "sjbf", QStringLiteral("数据备份"), DatabaseCopyWindow::Direction::Backup, kControls, "Text2", "Text1",
    "Command2", QStringLiteral("开始备份"), QStringLiteral("正在备份..."), QStringLiteral("数据备份完成!!")};

} // namespace

sjbf::sjbf(Platform &platform, QWidget *parent) : DatabaseCopyWindow(platform, kSpec, parent) {}

} // namespace mq
