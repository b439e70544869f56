#pragma once
#include <QString>

namespace mq {

class FormWindow;

// The print guard of an insured delivery: true (printing must stop) while the mark
// text is the tick "√" and the amount is empty or blanks only.
bool insuredAmountRequired(const QString &markText, const QString &amountText);

// The guard on a window's boxes: when it stops printing it shows "请输入保价金额"
// (the given title, OK, no icon) and puts the focus into the amount box.
bool insuredAmountRequired(FormWindow &window, const char *markBox, const char *amountBox,
                           const QString &title = QStringLiteral("打印"));

} // namespace mq
