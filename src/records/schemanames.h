#pragma once
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include "records/database.h"

namespace mq {

// The names a database file holds in its schema: its tables, and what holds the
// name of one of the program's tables when that is not a table (a view or an
// index made in its place by another program or by hand). Such a file is not the
// program's: its rows cannot be read or written as the table's, and a table of
// that name cannot be made beside it.
class SchemaNames {
public:
    // Reads the names of the file's tables, views and indexes. False when they
    // cannot all be read (error() says why).
    bool read(const QSqlDatabase &db);
    const QSqlError &error() const { return error_; }

    // The file's own tables, SQLite's internal ones left out, in stored order.
    const QStringList &tables() const { return tables_; }
    bool hasTable(const QString &name) const;

    // The first table of the program in `file` whose name something else holds,
    // as the user is told it: "khb 不是本程序的数据表（是一个视图）"; empty when none.
    QString misplaced(DbFile file) const;

    // The message for such a file: it names the file and what stands in the
    // table's place, and says how to get the data back.
    static QString message(const QString &filePath, const QString &misplaced);

private:
    QStringList tables_;
    QHash<QString, QString> others_; // lower-case name -> type ("view", "index")
    QSqlError error_;
};

} // namespace mq
