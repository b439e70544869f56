/*
 * Words the place of a run for its progress text and its stop message; a name that is empty after
 * trimBlanks() gives way to the row number.
 */
#include "ui/runplace.h"
#include "printing/textrules.h"

namespace mq {

QString runPlaceText(int n, int total, bool preview)
{
    return (preview ? QStringLiteral("正在预览第 %1 个，共 %2 个") : QStringLiteral("正在打印第 %1 个，共 %2 个"))
        .arg(n)
        .arg(total);
}

QString runStopPlace(const QString &company, int row)
{
    const QString name = trimBlanks(company);
    return name.isEmpty() ? QStringLiteral("第 %1 行").arg(row)
                          : QStringLiteral("“%1”").arg(cutShort(name, kRunNameCharsAtMost));
}

} // namespace mq
