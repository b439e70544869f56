#include "waybill/core/editorboxname.h"

namespace mq {

namespace {

// The blanks of a row name or heading only align it on screen.
QString withoutBlanks(QString s)
{
    return s.remove(QLatin1Char(' '));
}

} // namespace

QString editorBoxName(const QString &heading, const QString &row, bool onBothSides, const QString &column)
{
    const QString r = withoutBlanks(row);
    const QString named = onBothSides ? withoutBlanks(heading) + r : r;
    const QString c = withoutBlanks(column);
    if (named.isEmpty())
        return c;
    return named.endsWith(c) ? named : named + QLatin1Char(' ') + c;
}

} // namespace mq
