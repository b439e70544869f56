#pragma once
#include <QSqlError>
#include <QString>

namespace mq {

// What the user is told when a statement on a database file fails. A file that
// another program holds (SQLite's busy and locked answers, after the program's
// connections waited for it at most Database::kBusyTimeoutMs) is said in Chinese,
// naming the file; any other failure as the driver tells it.
class SqlErrorText {
public:
    // True when the statement failed because another connection holds the file.
    static bool isBusy(const QSqlError &error);
    static QString busy(const QString &filePath);
    static QString of(const QSqlError &error, const QString &filePath);
};

} // namespace mq
