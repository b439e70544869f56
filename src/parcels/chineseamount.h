#pragma once
#include <QString>

namespace mq {

// An amount of money typed in figures, as the invoice receipt letter reads it.
//
// The text is read without the blanks, tabs and line feeds anywhere in it and
// without the commas that stand between two digits ("1 000" and "1,000" are 1000);
// the amount is the decimal number at the start of what is left (a text without
// one is 0).

// The amount in Chinese capital numerals with 元, 角 and 分 ("壹仟零壹元整" for
// 1001, "整" for 0 or nothing). Empty when the amount is below 0, is 100 000 000 or
// more, or has more than two decimals: the units stop at the ten-millions and at
// the fen.
QString amountInChineseCapitals(const QString &typed);

// True when the letter may print the amount: nothing but blanks was typed, or what
// is read is wholly a number (nothing follows it) that has capitals.
bool amountPrintable(const QString &typed);

} // namespace mq
