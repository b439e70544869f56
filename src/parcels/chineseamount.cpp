#include "parcels/chineseamount.h"
#include "printing/numberrule.h"
#include "printing/textrules.h"
#include <optional>

namespace mq {

namespace {

const QString kDigits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
const QString kUnits = QStringLiteral("仟佰拾万仟佰拾元角分");
const QChar kZero = kDigits.at(0);
const QChar kTenThousand = QChar(0x4E07); // 万
const QChar kYuan = QChar(0x5143);        // 元
const QString kWhole = QStringLiteral("整");

// The amount in fen, written in decimal with at most 15 significant digits: for
// every amount from 0 to 99 999 999.99 with at most two decimals a whole number of
// at most ten digits. Nothing typed is 0; nullopt: no money amount.
std::optional<QString> fenString(const QString &typed)
{
    if (asciiNumberText(typed).isEmpty())
        return QStringLiteral("0");
    const std::optional<double> amount = typedNumber(typed, moneyAmount);
    if (!amount)
        return std::nullopt;
    return writtenNumber(*amount * 100);
}

} // namespace

QString amountInChineseCapitals(const QString &typed)
{
    const std::optional<QString> read = fenString(typed);
    if (!read)
        return QString();
    const QString &fen = *read;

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
    return fenString(typed).has_value();
}

} // namespace mq
