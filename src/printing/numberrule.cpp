/*
 * Reads numbers from text by two routes that share one range test and one meaning for empty text,
 * kind.empty. Typed text is first folded to ASCII and must be a plain decimal with no more
 * decimals than the kind allows; stored text may carry an exponent, and its decimals are not
 * counted. Both answer nullopt instead of clamping, and numberRefusal words its message from the
 * same NumberKind.
 */
#include "printing/numberrule.h"
#include "printing/textrules.h"
#include <QRegularExpression>
#include <cmath>

namespace mq {

QString asciiNumberText(const QString &typed)
{
    QString out;
    out.reserve(typed.size());
    for (QChar c : typed) {
        const char16_t u = c.unicode();
        // Both digit runs are contiguous, so the distance carries over: U+FF15 is 5 above U+FF10
        // and becomes '5'.
        if (u >= 0xFF10 && u <= 0xFF19) // full-width digits
            out += QChar(char16_t(u - 0xFF10 + '0'));
        else if (u == 0xFF0E || u == 0x3002) // full-width point, ideographic full stop
            out += QLatin1Char('.');
        else if (u == 0xFF0D || u == 0x2212) // full-width hyphen-minus, minus sign
            out += QLatin1Char('-');
        else if (u == 0xFF0B)
            out += QLatin1Char('+');
        else if (u == 0x3000 || u == 0x00A0 || u == '\t') // ideographic, no-break blank, tab
            out += QLatin1Char(' ');
        else
            out += c;
    }
    return out.trimmed();
}

namespace {

bool withinKind(double v, const NumberKind &kind)
{
    // Both ends are allowed: 500 passes for offsetMillimetres, 500.1 does not.
    return std::isfinite(v) && v >= kind.low && v <= kind.high;
}

} // namespace

std::optional<double> typedNumber(const QString &typed, const NumberKind &kind)
{
    const QString t = asciiNumberText(typed);
    if (t.isEmpty())
        return kind.empty;
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+(\\.(\\d*))?|\\.(\\d+))$"));
    const QRegularExpressionMatch m = plain.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    // Group 3 holds the digits after "12.", group 4 those of a bare ".5"; at most one is filled.
    const QString fraction = m.captured(3).isEmpty() ? m.captured(4) : m.captured(3);
    if (kind.decimals >= 0 && fraction.size() > kind.decimals) {
        // Trailing zeros add no digit: "12.500" is 12.5.
        qsizetype used = fraction.size();
        while (used > 0 && fraction.at(used - 1) == QLatin1Char('0'))
            --used;
        // With no decimals allowed, "3.0" is down to 0 used digits and passes; "3.5" keeps 1 and
        // is refused.
        if (used > kind.decimals)
            return std::nullopt;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !withinKind(v, kind))
        return std::nullopt;
    return v == 0 ? 0.0 : v; // "-0" is 0
}

QString numberRefusal(const QString &box, const NumberKind &kind)
{
    QString range = QStringLiteral("%1 到 %2 之间的数").arg(writtenNumber(kind.low), writtenNumber(kind.high));
    if (kind.decimals == 0)
        range = QStringLiteral("%1 到 %2 之间的整数").arg(writtenNumber(kind.low), writtenNumber(kind.high));
    // One arg() call fills all three places at once, so a "%2" inside a box name is left alone.
    QString s = QStringLiteral("“%1”须填 %2（%3）").arg(box, range, QString::fromUtf8(kind.unit));
    if (kind.decimals > 0)
        s += QStringLiteral("，最多%1位小数").arg(kind.decimals);
    return s + QStringLiteral("。");
}

double heldNumber(const QString &held)
{
    return leadingNumber(held);
}

std::optional<double> storedNumber(const QString &stored, const NumberKind &kind)
{
    const QString t = trimBlanks(stored);
    if (t.isEmpty())
        return kind.empty;
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!plain.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !withinKind(v, kind))
        return std::nullopt;
    return v;
}

} // namespace mq
