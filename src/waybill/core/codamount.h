#pragma once
#include <QString>
#include <optional>

namespace mq {

// The message for an amount that is no number of at least 0 (title "信息提示").
inline const QString kCodAmountRefusal = QStringLiteral("代收款请输入不小于0的数字");

// The amount collected on delivery as the waybill prints it: the Chinese currency
// form whatever the system's locale ("1234.5" -> "¥1,234.50"); blanks around the
// number are ignored and an empty amount stays empty. nullopt: the text is no
// number of at least 0.
std::optional<QString> codAmountText(const QString &typed);

} // namespace mq
