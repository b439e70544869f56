#pragma once
#include <QString>

namespace mq {

// How a run names where it is and where it stopped, the same in every run.

// "正在打印第 N 个，共 M 个" ("正在预览…" for a preview): the customer (envelope,
// label, copy) in hand.
QString runPlaceText(int n, int total, bool preview = false);

// Where a run stopped: at the customer `company` (cut short) or, where that is
// empty or could not be read, at its row `row` (from 1) of the list.
QString runStopPlace(const QString &company, int row);

// A company a run's message names is cut short after this many characters.
inline constexpr int kRunNameCharsAtMost = 12;

} // namespace mq
