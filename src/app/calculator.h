#pragma once

class QWidget;

namespace mq {

class Platform;

// "计算器" / "调用计算器": starts the first calculator of the settings' list that is
// installed; when none is, says so, naming the ones tried.
void startCalculator(Platform &platform, QWidget *parent);

} // namespace mq
