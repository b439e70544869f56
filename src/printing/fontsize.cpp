/*
 * Lists the sizes offered and reads a size box's text by the fontPoints rule, falling back to the
 * default size.
 */
#include "printing/fontsize.h"
#include "printing/numberrule.h"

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
    return typedNumber(text, fontPoints);
}

double fontSizeOrDefault(const QString &text)
{
    // An unusable size is replaced, not moved to the nearest limit: "3" gives 11, not 4, and
    // "100000" gives 11, not 72.
    return usableFontSize(text).value_or(defaultFontSize);
}

} // namespace mq
