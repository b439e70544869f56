#pragma once
#include <QSqlDatabase>
#include <QString>
#include <functional>

#include "records/database.h"

namespace mq {

// Looks at a database file without changing a byte of it: the file is opened
// read-only and nothing is ever created in it.
class DatabaseCheck {
public:
    enum class Depth {
        Quick, // PRAGMA quick_check: the pages and their links (at every start)
        Full   // PRAGMA integrity_check: also every index against its table (before a restore)
    };
    enum class Condition {
        Missing,     // no file, or an empty one: a new one may be made
        Sound,       // an SQLite file that passed the check and is not another program's
        Unreadable,  // the file cannot be read at all, or another program holds it
        NotDatabase, // not an SQLite file
        Foreign,     // an SQLite file of another program: lacks our tables, holds others
        NotOurTable, // a view or an index stands in the place of one of our tables
                     // (reason: "khb 不是本程序的数据表（是一个视图）")
        Damaged,     // an SQLite file that fails the check
        LacksColumns // sound, but a table of ours lacks columns the program reads and writes
                     // (a table missing whole is no fault: it is made when the file is opened)
    };
    struct Result {
        Condition condition = Condition::Missing;
        QString reason; // in Chinese, empty when sound or missing
    };

    static Result examine(const QString &filePath, DbFile file, Depth depth);

    // Why the file is not a whole SQLite database (it cannot be opened, or PRAGMA
    // quick_check finds a fault), in Chinese; empty when it is whole.
    static QString damage(const QString &filePath);

    // Why the program could not write to the file (or create it), in Chinese;
    // empty when it can.
    static QString writeProblem(const QString &filePath);

    // True when the file starts with the SQLite header.
    static bool hasSqliteHeader(const QString &filePath);

    // Runs `body` on a short-lived read-only connection to the file. Returns false
    // (and sets *error) when the file cannot be opened.
    static bool inspect(const QString &filePath, const std::function<void(QSqlDatabase &)> &body,
                        QString *error = nullptr);
};

} // namespace mq
