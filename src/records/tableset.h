#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "records/database.h"

namespace mq {

// A table or column name as it appears in SQL text.
inline QString sqlName(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

// One table of the program's database files: its columns in stored order and
// the rows a new installation starts with.
struct TableDef {
    QString name;
    QStringList columns;
    QList<QStringList> firstRows;
    // Must be present in a file for it to count as one of the program's
    // databases (a table added later is created when an older file is opened).
    bool required = true;
    // Also kept in the second file (otherwise in the main file only).
    bool inSecond = true;

    bool inFile(DbFile f) const { return f == DbFile::Main || inSecond; }
};

// Every table of the program. A new table is one more entry in the list in
// tableset.cpp; opening a file creates the tables it lacks.
class TableSet {
public:
    static const QList<TableDef> &all();
    static const TableDef *find(const QString &table); // nullptr when unknown
    static const QStringList &names();
    static const QStringList &columns(const QString &table); // empty when unknown
};

} // namespace mq
