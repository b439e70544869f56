#include "customers/xlsnumberformats.h"

#include "printing/textrules.h"

#include <QDate>
#include <cmath>

namespace mq {

namespace {

enum class Kind { Number, Date, Time, DateTime, Elapsed };

// What a number format shows: the date and time codes outside quoted text,
// escapes and colours in its first section.
Kind formatKind(quint16 id, const QString &code)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return Kind::Date;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47))
        return Kind::Time;
    if (id == 22)
        return Kind::DateTime;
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

} // namespace

QString XlsNumberFormats::text(double value, quint16 xf) const
{
    const quint16 id = xf < xfFormats_.size() ? xfFormats_[xf] : 0;
    const Kind kind = formatKind(id, formats_.value(id));
    if (kind == Kind::Number || !std::isfinite(value) || value < 0 || value >= 2958466)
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
