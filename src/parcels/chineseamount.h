#pragma once
#include <QString>

namespace mq {

// An amount of money typed in figures, as the invoice receipt letter reads it.
//
// The text is read by the one number rule as a money amount (typedNumber with
// moneyAmount): full-width digits and point as ASCII, blanks at either end ignored,
// and what is left wholly a plain decimal from 0 to 99 999 999.99 with at most two
// decimals. Nothing typed (or blanks only) is the amount 0.

// The amount in Chinese capital numerals with 元, 角 and 分 ("壹仟零壹元整" for
// 1001, "整" for 0 or nothing). Empty when the text is no such amount (a sign, a
// letter, a comma or a currency sign in it, below 0, 100 000 000 or more, or more
// than two decimals): the capitals never show another amount than the one typed.
QString amountInChineseCapitals(const QString &typed);

// True when the letter may print the amount: nothing but blanks was typed, or the
// text is a money amount by the rule above.
bool amountPrintable(const QString &typed);

} // namespace mq
