#include "records/rowreader.h"

#include "records/sqlerrortext.h"

namespace mq {

RowReader::RowReader(const QSqlDatabase &db) : db_(db) {}

bool RowReader::read(const QString &sql, const QVariantList &params, const std::function<void(const QSqlQuery &)> &row)
{
    error_ = QSqlError();
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        error_ = q.lastError();
        return false;
    }
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params[i]);
    if (!q.exec()) {
        error_ = q.lastError();
        return false;
    }
    while (q.next())
        row(q);
    // next() is false both after the last row and when a step failed: only the
    // query's error tells them apart (the driver sets it with SQLite's result).
    if (q.lastError().type() != QSqlError::NoError) {
        error_ = q.lastError();
        return false;
    }
    return true;
}

QString RowReader::message() const
{
    if (error_.type() == QSqlError::NoError)
        return {};
    return SqlErrorText::of(error_, db_.databaseName());
}

} // namespace mq
