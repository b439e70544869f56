#pragma once
#include "printing/numberrule.h"
#include <QString>
#include <optional>

namespace mq {

// The message for an amount collected on delivery that is no money amount (title
// "信息提示"): names the box as the form shows it, "代收款", and the range.
inline const QString kCodAmountRefusal = numberRefusal(QStringLiteral("代收款"), moneyAmount);

// The amount collected on delivery as the waybill prints it: the Chinese currency
// form whatever the system's locale ("1234.5" -> "¥1,234.50"); the amount is read
// by the one number rule as a money amount (full-width digits as ASCII, blanks at
// either end ignored, 0 to 99,999,999.99 with at most two decimals) and an empty
// amount stays empty. nullopt: the text is no such amount.
std::optional<QString> codAmountText(const QString &typed);

} // namespace mq
