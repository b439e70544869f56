#pragma once
#include <QStringList>

namespace mq {

// The window of the program-wide print adjustment ("普通打印设置").
inline constexpr const char *kPrintAdjustmentForm = "dyjsz";

// The windows that print moved by the program-wide print adjustment, by form
// name, sorted: what a change there moves. Not a list kept here: each carrier
// window class notes at its registration whether it reads the adjustment, from the
// records it is built with (CarrierWindow::registered); the program registers every
// window at its start. A test opens every window of the program and holds this to
// what they read.
QStringList windowsMovedByPrintAdjustment();
// Counts the window registered as `formName` among them.
void noteMovedByPrintAdjustment(const QString &formName);

} // namespace mq
