#pragma once
#include <QStringList>

namespace mq {

// The window of the program-wide print adjustment ("普通打印设置").
inline constexpr const char *kPrintAdjustmentForm = "dyjsz";

// The windows that print moved by the program-wide print adjustment, by form
// name: what a change there moves. A test opens every window of the program and
// holds this list to what they read.
const QStringList &windowsMovedByPrintAdjustment();

} // namespace mq
