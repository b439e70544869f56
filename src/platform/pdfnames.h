#pragma once
#include <QString>

namespace mq {

// A new file name "打印-<date>-<time>-<n>.pdf" in folder, unique within the
// program's run and not yet taken on disk. Safe from any thread.
QString uniquePdfPath(const QString &folder);

} // namespace mq
