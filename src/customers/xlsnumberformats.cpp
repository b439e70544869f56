#include "customers/xlsnumberformats.h"

#include "printing/textrules.h"

#include <QDate>
#include <cmath>

namespace mq {

namespace {

enum class Kind { Number, Padded, Date, Time, DateTime, Elapsed };

// The kind of a built-in number format, which a file uses without defining it.
Kind builtInKind(quint16 id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return Kind::Date;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47))
        return Kind::Time;
    if (id == 22)
        return Kind::DateTime;
    return Kind::Number;
}

// The first section of a format code without its leading colours and
// conditions ([Red], [>100]).
QStringView firstSection(const QString &code)
{
    QStringView s(code);
    while (s.startsWith(u'[')) {
        const qsizetype end = s.indexOf(u']');
        if (end < 0)
            return {};
        s = s.mid(end + 1);
    }
    const qsizetype semicolon = s.indexOf(u';');
    return semicolon < 0 ? s : s.left(semicolon);
}

// A code of zeros only (000, 0000, 000000): whole numbers padded with zeros to
// that many digits, as area codes and post codes are kept.
int paddedDigits(const QString &code)
{
    const QStringView s = firstSection(code);
    if (s.size() < 2)
        return 0;
    for (QChar c : s)
        if (c != u'0')
            return 0;
    return int(s.size());
}

// What a number format shows: the date and time codes outside quoted text,
// escapes and colours in its first section.
Kind codeKind(const QString &code)
{
    if (paddedDigits(code) > 0)
        return Kind::Padded;
    bool date = false, time = false, elapsed = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == u';')
            break;
        if (c == u'"') {
            i = code.indexOf(u'"', i + 1);
            if (i < 0)
                break;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i + 1);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            if (!inside.isEmpty() && QStringLiteral("hms").contains(inside[0]) &&
                inside.count(inside[0]) == inside.size())
                elapsed = true; // [h], [mm], [ss]: hours past a day
            if (end < 0)
                break;
            i = end;
        } else if (c == u'y' || c == u'd') {
            date = true;
        } else if (c == u'h' || c == u's') {
            time = true;
        } else if (c == u'm') {
            date = date || !time; // minutes after hours, else months
        }
    }
    if (elapsed)
        return Kind::Elapsed;
    if (date && time)
        return Kind::DateTime;
    return date ? Kind::Date : time ? Kind::Time : Kind::Number;
}

// A number of 0 or more as a zero-padding format shows it: 351 in 0000 as
// 0351, 12.5 in 000 as 013.
QString paddedNumber(double value, int digits)
{
    return QString::number(std::round(value), 'f', 0).rightJustified(digits, QLatin1Char('0'));
}

} // namespace

QString XlsNumberFormats::text(double value, quint16 xf) const
{
    const quint16 id = xf < xfFormats_.size() ? xfFormats_[xf] : 0;
    // The file's own definition of a format number wins over the built-in one.
    const auto defined = formats_.constFind(id);
    const Kind kind = defined != formats_.cend() ? codeKind(*defined) : builtInKind(id);
    if (kind == Kind::Padded && value >= 0 && value < 1e15)
        return paddedNumber(value, paddedDigits(*defined));
    if (kind == Kind::Number || kind == Kind::Padded || !std::isfinite(value) || value < 0 || value >= 2958466)
        return writtenNumber(value);
    qint64 day = kind == Kind::Elapsed ? 0 : qint64(std::floor(value));
    qint64 seconds = std::llround((value - double(day)) * 86400);
    if (seconds >= 86400 && kind != Kind::Elapsed) {
        ++day;
        seconds -= 86400;
    }
    QString date;
    if (!date1904_ && day == 60) {
        date = QStringLiteral("1900-02-29"); // the day the 1900 date system counts though it never was
    } else {
        const QDate epoch = date1904_ ? QDate(1904, 1, 1) : day < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
        date = epoch.addDays(day).toString(QStringLiteral("yyyy-MM-dd"));
    }
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                             .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    switch (kind) {
    case Kind::Date:
        return date;
    case Kind::Time:
    case Kind::Elapsed:
        return time;
    default:
        return date + QLatin1Char(' ') + time;
    }
}

} // namespace mq
