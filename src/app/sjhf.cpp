/*
 * Describes the restore window as data, a control list and a Spec, and leaves the behaviour and
 * the file copying to DatabaseCopyWindow.
 */
#include "app/sjhf.h"
#include "ui/controls.h"

namespace mq {

namespace {

using namespace ctl;

const ControlSpec kControls[] = {
    {Kind::Frame, "Frame1", {}, 960, 2160, 4935, 1215},
    in("Frame1", label("Label1", QStringLiteral("选择恢复的数据"), 240, 360, 1695)),
    in("Frame1", box("Text1", 2040, 240, 2535, 300)),
    in("Frame1", button("Command1", QStringLiteral("<<"), 4560, 240, 375, 300)),
    {Kind::Progress, "ProgressBar1", {}, 3000, 3480, 2415, 375},
    button("Command3", QStringLiteral("开始恢复"), 1680, 4080, 1695, 495),
    button("Command4", QStringLiteral("退出(&X)"), 4560, 4080, 1215, 495),
    label("Label4", QStringLiteral("恢复时文件名需为vesksjk"), 2640, 4800, 2655),
    hiddenBox("Text2"),
};

// Direction::Restore sets this window apart from sjbf. The names must match rows of kControls:
// Text1 is the visible box here, Text2 the hidden one.
const DatabaseCopyWindow::Spec kSpec{
    "sjhf", QStringLiteral("数据恢复"), DatabaseCopyWindow::Direction::Restore, kControls, "Text1", "Text2",
    "Command1", QStringLiteral("开始恢复"), QStringLiteral("正在恢复..."), QStringLiteral("数据恢复完成!!")};

} // namespace

sjhf::sjhf(Platform &platform, QWidget *parent) : DatabaseCopyWindow(platform, kSpec, parent) {}

} // namespace mq
