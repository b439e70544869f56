#include "printing/textrules.h"
#include <charconv>
#include <cmath>
#include <limits>
#include <algorithm>
#include <string>

namespace mq {

QString trimBlanks(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && s.at(end - 1) == QLatin1Char(' '))
        --end;
    return s.mid(begin, end - begin);
}

int charLength(const QString &s)
{
    int n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

QString closeUpBlanks(const QString &s)
{
    const auto blank = [](QChar ch) { return ch == QLatin1Char(' ') || ch == QChar(0x3000); };
    const auto latin = [](QChar ch) { return ch.unicode() < 0x250 && ch.isLetterOrNumber(); };
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!blank(s.at(i))) {
            out += s.at(i);
            continue;
        }
        qsizetype next = i + 1;
        while (next < s.size() && blank(s.at(next)))
            ++next;
        if (!out.isEmpty() && next < s.size() && latin(out.back()) && latin(s.at(next)))
            out += QLatin1Char(' ');
        i = next - 1;
    }
    return out;
}

QString cutShort(const QString &s, int n)
{
    return charLength(s) > n ? leftChars(s, n) + QStringLiteral("…") : s;
}

QString leftChars(const QString &s, int n)
{
    qsizetype i = 0;
    for (int taken = 0; taken < n && i < s.size(); ++taken) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        ++i;
    }
    return s.left(i);
}

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

double leadingNumber(const QString &s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && s.at(i) == QLatin1Char(' '))
        ++i;

    std::string text; // the ASCII prefix that forms the number
    if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
        if (s.at(i) == QLatin1Char('-'))
            text += '-';
        ++i;
    }
    const auto takeDigits = [&](qsizetype &j) {
        std::string d;
        while (j < n && isDigit(s.at(j)))
            d += char(s.at(j++).unicode());
        return d;
    };
    const std::string intPart = takeDigits(i);
    std::string fracPart;
    if (i < n && s.at(i) == QLatin1Char('.')) {
        qsizetype j = i + 1;
        fracPart = takeDigits(j);
        if (!intPart.empty() || !fracPart.empty())
            i = j; // "5." is 5; a lone "." is no number
    }
    if (intPart.empty() && fracPart.empty())
        return 0;
    text += intPart.empty() ? std::string("0") : intPart;
    if (!fracPart.empty())
        text += '.' + fracPart;

    long exponent = 0;
    if (i < n && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool negative = false;
        if (j < n && (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-'))) {
            negative = s.at(j) == QLatin1Char('-');
            ++j;
        }
        const std::string exp = takeDigits(j);
        if (!exp.empty()) { // "1e" and "1e+" are 1
            text += negative ? "e-" : "e";
            text += exp;
            for (char c : exp)
                exponent = std::min(exponent * 10 + (c - '0'), 1000000L);
            if (negative)
                exponent = -exponent;
        }
    }

    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond double precision: too small gives 0, too large the largest double.
        const bool negative = text.front() == '-';
        const std::string digits = intPart + fracPart;
        const auto first = digits.find_first_not_of('0');
        if (first == std::string::npos)
            return 0;
        const long magnitude = long(intPart.size()) - 1 - long(first) + exponent;
        if (magnitude < 0)
            return negative ? -0.0 : 0.0;
        const double big = std::numeric_limits<double>::max();
        return negative ? -big : big;
    }
    return value;
}

QString writtenNumber(double v)
{
    if (v == 0 || std::isnan(v))
        return QStringLiteral("0");
    if (std::isinf(v)) // as the leading-number rule reads a value beyond double precision
        v = v < 0 ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();

    // Round to 15 significant digits: d.dddddddddddddde±x.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    const std::string sci(buf, r.ptr);
    const auto ePos = sci.find('e');
    std::string mantissa = sci.substr(0, ePos);
    const int exponent = std::stoi(sci.substr(ePos + 1));

    const bool negative = mantissa.front() == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0")
        return QStringLiteral("0");

    // digits[0] stands at 10^exponent.
    std::string out;
    if (exponent >= 0) {
        const size_t intLen = size_t(exponent) + 1;
        if (digits.size() <= intLen) {
            out = digits + std::string(intLen - digits.size(), '0');
        } else {
            out = digits.substr(0, intLen) + '.' + digits.substr(intLen);
        }
    } else {
        out = "0." + std::string(size_t(-exponent - 1), '0') + digits;
    }
    if (negative)
        out.insert(0, 1, '-');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

double writtenValue(double v)
{
    return leadingNumber(writtenNumber(v));
}

QString likeEscape(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

} // namespace mq
