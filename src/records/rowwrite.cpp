#include "records/rowwrite.h"

#include "records/sqlerrortext.h"
#include "records/tableset.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <utility>

namespace mq {

RowWrite::RowWrite(const QSqlDatabase &d, QString table, QString path)
    : db_(d), table_(std::move(table)), path_(std::move(path)), transaction_(d)
{
}

bool RowWrite::fail(const QSqlError &e)
{
    error_ = SqlErrorText::of(e, path_);
    return false;
}

bool RowWrite::begin()
{
    return transaction_.begin() || fail(transaction_.error());
}

bool RowWrite::commit()
{
    return transaction_.commit() || fail(transaction_.error());
}

void RowWrite::rollback()
{
    transaction_.rollback();
}

bool RowWrite::insert(const QStringList &columns, const QHash<int, QString> &assigned, qint64 *rowid)
{
    return write(columns, assigned, true, rowid);
}

bool RowWrite::update(const QStringList &columns, const QHash<int, QString> &assigned, qint64 rowid)
{
    return write(columns, assigned, false, &rowid);
}

bool RowWrite::write(const QStringList &columns, const QHash<int, QString> &assigned, bool adding, qint64 *rowid)
{
    QList<int> positions = assigned.keys();
    std::sort(positions.begin(), positions.end());
    QStringList names, values;
    for (int c : positions) {
        names << sqlName(columns[c]);
        // An assigned field always holds text, an empty one too.
        values << QStringLiteral("COALESCE(?, '')");
    }
    QString sql;
    if (adding) {
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(sqlName(table_), names.join(u", "), values.join(u", "));
    } else {
        QStringList sets;
        for (int i = 0; i < names.size(); ++i)
            sets << names[i] + QStringLiteral(" = ") + values[i];
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(sqlName(table_), sets.join(u", "));
    }
    QSqlQuery q(db_);
    if (!q.prepare(sql))
        return fail(q.lastError());
    int i = 0;
    for (int c : positions)
        q.bindValue(i++, assigned.value(c));
    if (!adding)
        q.bindValue(i, *rowid);
    if (!q.exec())
        return fail(q.lastError());
    if (adding) {
        *rowid = q.lastInsertId().toLongLong();
    } else if (q.numRowsAffected() != 1) {
        error_ = QStringLiteral("记录已不存在");
        return false;
    }
    return true;
}

bool RowWrite::remove(qint64 rowid)
{
    QSqlQuery q(db_);
    if (!q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(sqlName(table_))))
        return fail(q.lastError());
    q.bindValue(0, rowid);
    return q.exec() || fail(q.lastError());
}

} // namespace mq
