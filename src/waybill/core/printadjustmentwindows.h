#pragma once
#include <QStringList>

namespace mq {

// The window of the program-wide print adjustment ("普通打印设置").
inline constexpr const char *kPrintAdjustmentForm = "dyjsz";

// The windows that print moved by the program-wide print adjustment, by form
// name: what a change there moves. Not a list kept here: each carrier window
// class tells at its registration whether it reads the adjustment, from the
// records it is built with (CarrierWindow::readsProgramPrintAdjustment), and the
// window registry counts it. A test opens every window of the program and holds
// this to what they read.
QStringList windowsMovedByPrintAdjustment();

} // namespace mq
