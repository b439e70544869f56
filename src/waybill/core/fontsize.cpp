#include "waybill/core/fontsize.h"
#include <QRegularExpression>

namespace mq {

QStringList fontSizeChoices()
{
    return {QStringLiteral("6"),  QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
            QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
            QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"), QStringLiteral("28"), QStringLiteral("36"),
            QStringLiteral("48"), QStringLiteral("72")};
}

std::optional<double> usableFontSize(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!decimal.match(t).hasMatch())
        return std::nullopt;
    const double size = t.toDouble();
    if (!(size > 0))
        return std::nullopt;
    return size;
}

double fontSizeOrDefault(const QString &text)
{
    return usableFontSize(text).value_or(defaultFontSize);
}

} // namespace mq
