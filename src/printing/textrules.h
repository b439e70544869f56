#pragma once
#include <QString>

// The text and number rules every window shares.
namespace mq {

// Removes leading and trailing U+0020 only (not tabs, not U+3000).
QString trimBlanks(const QString &s);

// Length in characters: a Chinese character (any code point) counts one.
int charLength(const QString &s);

// The first n characters of s; a character outside the BMP is never cut in two.
QString leftChars(const QString &s, int n);

// A caption as it reads: the blanks (U+0020, U+3000) that space out Chinese
// characters ("寄 件 人") close up; one blank between two Latin words or numbers
// ("Contact Name") stays; blanks at either end go.
QString closeUpBlanks(const QString &s);

// s as a message names it: cut to n characters with "…" where it is longer.
QString cutShort(const QString &s, int n);

// Leading-number rule: blanks skipped, optional sign, digits, optional "." and digits
// (".5" is 0.5), optional exponent; the longest such prefix; no number gives 0.
double leadingNumber(const QString &s);

// Written form of a number: at most 15 significant digits, no trailing zeros,
// no point for whole numbers, "-" for negatives, never an exponent, "-0" as "0".
QString writtenNumber(double v);

// The number the written form of v stands for: v rounded to the 15 significant
// digits writtenNumber keeps, as a box holding writtenNumber(v) reads back.
double writtenValue(double v);

// Escapes %, _ and \ for use in  LIKE ? ESCAPE '\'.
QString likeEscape(const QString &s);

} // namespace mq
