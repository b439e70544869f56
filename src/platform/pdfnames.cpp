#include "pdfnames.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <atomic>

namespace mq {

QString uniquePdfPath(const QString &folder)
{
    static std::atomic<int> counter{0};
    const QDir dir(folder);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path;
    do {
        path = dir.filePath(QStringLiteral("打印-%1-%2.pdf").arg(stamp).arg(++counter));
    } while (QFileInfo::exists(path));
    return path;
}

} // namespace mq
