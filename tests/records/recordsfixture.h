#pragma once
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "records/database.h"
#include "records/view.h"

namespace mq::test {

// A temporary program folder; every connection is closed before it goes.
class ProgramFolder {
public:
    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString &name) const { return dir_.filePath(name); }
    ~ProgramFolder() { Database::closeAll(); }

private:
    QTemporaryDir dir_;
};

// Runs one statement on the main file of a folder, as another window (or a
// damaged file) would; fails the test when it does not run.
inline bool execMain(const QString &folder, const QString &sql)
{
    QSqlDatabase db = Database::connection(folder, DbFile::Main);
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

// Counts the rows of a table in the file itself, past every view.
inline int fileRowCount(const QString &folder, DbFile f, const QString &table)
{
    QSqlQuery q(Database::connection(folder, f));
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// The values of one column in view order, read through rowField.
inline QStringList columnValues(const View &v, const QString &field)
{
    QStringList out;
    const int c = v.columnIndex(field);
    for (int r = 0; r < v.recordCount(); ++r)
        out << v.rowField(r, c);
    return out;
}

// Appends rows to njmc through a view.
inline void addItemNames(View &v, const QStringList &names)
{
    for (const QString &n : names) {
        v.addNew();
        v.setField(QStringLiteral("njmc"), n);
        QVERIFY2(v.update(), qPrintable(v.errorString()));
    }
}

} // namespace mq::test
