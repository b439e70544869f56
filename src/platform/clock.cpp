/*
 * Defines the clock interface's destructor and turns a date and time into Chinese text.
 */
#include "clock.h"

namespace mq {

Clock::~Clock() = default;

QString chineseDateTimeText(const QDateTime &t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    const QChar zero(QLatin1Char('0'));
    // Only the time is zero-filled: 5 March, 9:04:07 gives 3月5日 and 09:04:07.
    return QStringLiteral("%1年%2月%3日    %4:%5:%6")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(h.hour(), 2, 10, zero)
        .arg(h.minute(), 2, 10, zero)
        .arg(h.second(), 2, 10, zero);
}

} // namespace mq
