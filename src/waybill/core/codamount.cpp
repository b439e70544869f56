#include "waybill/core/codamount.h"
#include <QLocale>
#include <cmath>

namespace mq {

std::optional<QString> codAmountText(const QString &typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return QString();
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value) || value < 0)
        return std::nullopt;
    // "-0" is no debt.
    return QLocale(QLocale::Chinese, QLocale::China).toCurrencyString(value == 0 ? 0.0 : value, QStringLiteral("¥"), 2);
}

} // namespace mq
