/*
 * Tests for empty text before applying the money rule, so an empty amount returns an empty string
 * and only refused text gives nullopt.
 */
#include "waybill/core/codamount.h"
#include <QLocale>

namespace mq {

std::optional<QString> codAmountText(const QString &typed)
{
    if (asciiNumberText(typed).isEmpty())
        return QString();
    const std::optional<double> value = typedNumber(typed, moneyAmount);
    if (!value)
        return std::nullopt;
    return QLocale(QLocale::Chinese, QLocale::China).toCurrencyString(*value, QStringLiteral("¥"), 2);
}

} // namespace mq
