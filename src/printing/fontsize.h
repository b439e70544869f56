#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace mq {

// Font sizes the user types or picks for printed fields (size combos, size boxes).

// The size shown and printed where none is stored or the stored one is unusable.
inline constexpr double defaultFontSize = 11;

// The entries of every size combo, in order.
QStringList fontSizeChoices();

// A usable size: the text is a size in points by the number rule (4 to 72,
// full-width digits read as their ASCII forms: "7", "10.5", "１０"); "", "0",
// "3", "100000", "abc" and "12abc" are not.
std::optional<double> usableFontSize(const QString &text);

// The stored text's size, or defaultFontSize when it is not usable.
double fontSizeOrDefault(const QString &text);

} // namespace mq
