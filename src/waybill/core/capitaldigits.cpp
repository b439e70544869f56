#include "waybill/core/capitaldigits.h"
#include "printing/numberrule.h"
#include <cmath>
#include <limits>

namespace mq {

namespace {

const QString kNumerals = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
constexpr double kLargest = 99999;
// Any plain decimal of any size: the limits are checked one by one below.
const NumberKind kAnyDecimal{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), -1,
                             std::nullopt, "元"};

CapitalDigits refused(const QString &message)
{
    CapitalDigits r;
    r.refusal = message;
    return r;
}

} // namespace

CapitalDigits declaredValueToCapitalDigits(const QString &amountText)
{
    // Read by the one number rule as any plain decimal, then judged by the cells'
    // own limits, so that each refusal names its reason.
    const std::optional<double> read = typedNumber(amountText, kAnyDecimal);
    if (!read)
        return refused(QStringLiteral("请输入数字"));
    const double amount = *read;
    if (amount < 0)
        return refused(QStringLiteral("不能小于0"));
    if (amount > kLargest)
        return refused(QStringLiteral("不能大于99999"));
    if (amount != std::floor(amount))
        return refused(QStringLiteral("不能有角和分"));

    const QString figures = QString::number(static_cast<qint64>(amount));
    CapitalDigits r;
    r.ok = true;
    for (QChar c : figures)
        r.work += kNumerals.at(c.digitValue());
    const QString padded = QString(5 - figures.size(), kNumerals.at(0)) + r.work;
    for (std::size_t i = 0; i < 5; ++i)
        r.digits[i] = padded.at(static_cast<int>(i));
    return r;
}

} // namespace mq
