#pragma once
#include <QDateTime>
#include <QString>

namespace mq {

class Clock {
public:
    virtual ~Clock();
    virtual QDateTime now() const = 0;
};

// "2015年12月6日    14:03:25": the long date, four blanks, the time, in zh_CN form.
QString chineseDateTimeText(const QDateTime &t);

} // namespace mq
