#include "waybill/core/capitaldigits.h"
#include "platform/textrules.h"
#include <QLocale>
#include <cmath>

namespace mq {

namespace {

const QString kNumerals = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
constexpr double kLargest = 99999;

CapitalDigits refused(const QString &message)
{
    CapitalDigits r;
    r.refusal = message;
    return r;
}

} // namespace

CapitalDigits declaredValueToCapitalDigits(const QString &amountText)
{
    bool number = false;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    const double amount = c.toDouble(trimBlanks(amountText), &number);
    if (!number || !std::isfinite(amount))
        return refused(QStringLiteral("请输入数字"));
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
