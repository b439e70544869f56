#pragma once
#include "records/writetransaction.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace mq {

// One write of a table's rows, under the file's write lock (a WriteTransaction
// from begin() to commit()): a row appended, a row's fields changed, a row
// deleted. Assigned fields always hold text, an empty one too. On any failure
// errorString() says why, naming the file; nothing is written unless commit()
// succeeds (what is not committed is rolled back).
class RowWrite {
public:
    // `path`: the database file, as the texts name it.
    RowWrite(const QSqlDatabase &d, QString table, QString path);

    bool begin();
    // Appends a row with the fields `assigned` (column position -> text) of
    // `columns`; *rowid is the new row's.
    bool insert(const QStringList &columns, const QHash<int, QString> &assigned, qint64 *rowid);
    // Writes the fields `assigned` into the row `rowid`; a row no longer in the
    // file fails ("记录已不存在").
    bool update(const QStringList &columns, const QHash<int, QString> &assigned, qint64 rowid);
    // Deletes the row `rowid`.
    bool remove(qint64 rowid);
    bool commit();
    void rollback();

    const QString &errorString() const { return error_; }

private:
    // INSERT (adding: *rowid becomes the new row's) or UPDATE of the row *rowid.
    bool write(const QStringList &columns, const QHash<int, QString> &assigned, bool adding, qint64 *rowid);
    bool fail(const QSqlError &e);

    QSqlDatabase db_;
    QString table_;
    QString path_;
    WriteTransaction transaction_;
    QString error_;
};

} // namespace mq
