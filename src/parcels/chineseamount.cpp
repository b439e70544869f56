#include "parcels/chineseamount.h"
#include "platform/textrules.h"
#include <QRegularExpression>

namespace mq {

namespace {

const QString kDigits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
const QString kUnits = QStringLiteral("仟佰拾万仟佰拾元角分");
const QChar kZero = kDigits.at(0);
const QChar kTenThousand = QChar(0x4E07); // 万
const QChar kYuan = QChar(0x5143);        // 元
const QString kWhole = QStringLiteral("整");

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The typed text as it is read: blanks, tabs and line feeds dropped, and a comma
// between two digits.
QString readable(const QString &typed)
{
    QString out;
    out.reserve(typed.size());
    for (QChar c : typed)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            out += c;
    for (qsizetype i = out.size() - 2; i > 0; --i)
        if (out.at(i) == QLatin1Char(',') && isDigit(out.at(i - 1)) && isDigit(out.at(i + 1)))
            out.remove(i, 1);
    return out;
}

// The amount in fen, written in decimal with at most 15 significant digits: for
// every amount from 0 to 99 999 999.99 with at most two decimals a whole number of
// at most ten digits.
QString fenString(const QString &text)
{
    return writtenNumber(leadingNumber(text) * 100);
}

bool fenInRange(const QString &fen)
{
    return fen.size() <= kUnits.size() && !fen.contains(QLatin1Char('-')) && !fen.contains(QLatin1Char('.'));
}

} // namespace

QString amountInChineseCapitals(const QString &typed)
{
    const QString fen = fenString(readable(typed));
    if (!fenInRange(fen))
        return QString();

    // The last digit takes 分, the one before 角, then 元 and leftwards.
    const QString units = kUnits.right(fen.size());
    QString capitals;
    int zeros = 0;
    for (qsizetype i = 0; i < fen.size(); ++i) {
        const int digit = fen.at(i).unicode() - '0';
        const QChar unit = units.at(i);
        if (digit == 0) {
            // A zero writes no numeral; only 万 and 元 keep their unit.
            if (unit == kTenThousand || unit == kYuan)
                capitals += unit;
            ++zeros;
        } else {
            // A run of zeros before a digit is one 零.
            if (zeros > 0)
                capitals += kZero;
            capitals += kDigits.at(digit);
            capitals += unit;
            zeros = 0;
        }
    }
    if (fen.endsWith(QLatin1Char('0')))
        capitals += kWhole;
    return capitals;
}

bool amountPrintable(const QString &typed)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString text = readable(typed);
    if (text.isEmpty())
        return true;
    return number.match(text).hasMatch() && !amountInChineseCapitals(typed).isEmpty();
}

} // namespace mq
