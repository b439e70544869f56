#pragma once
#include <QString>

namespace mq {

class FormWindow;

// The print guard of an insured delivery: true (printing must stop) while the mark
// text is the tick "√" and the amount is empty or blanks only.
bool insuredAmountRequired(const QString &markText, const QString &amountText);

// The insured amount as a waybill prints it: the money amount the one number rule
// reads (typedNumber with moneyAmount), in the written form of a number ("１００"
// -> "100", " 50 " -> "50", "100.50" -> "100.5"); nothing but blanks -> empty. A
// text that is no money amount stays as typed (only a waybill without insured
// delivery gets that far: the guard below refuses it otherwise).
QString insuredAmountPrinted(const QString &typed);

// The caption of the insured-amount box, as the refusal names it.
inline const QString kInsuredAmountCaption = QStringLiteral("保价金额");

// The guard on a window's boxes: printing stops, the focus goes into the amount
// box, and a message says why (the given title, OK, no icon):
// - "请输入保价金额" while insuredAmountRequired() above holds;
// - the one number rule's refusal (numberRefusal("保价金额", moneyAmount)) while
//   the mark is the tick and the amount is no money amount (typedNumber).
bool insuredAmountRequired(FormWindow &window, const char *markBox, const char *amountBox,
                           const QString &title = QStringLiteral("打印"));

} // namespace mq
