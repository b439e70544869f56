#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>

namespace mq {

// Runs one statement and reads every row it gives. Stepping through the rows
// stops at the last one or at an error (a damaged page met after some rows, a
// disk that fails): the two are told apart after the last row, so a read that
// stopped early is never taken for a short answer.
class RowReader {
public:
    explicit RowReader(const QSqlDatabase &db);

    // Prepares `sql`, binds `params` in order, runs it and hands each row to `row`
    // (which reads the query's values), in order. False when the statement could
    // not run or a row could not be read; the rows handed before that are part of
    // no answer, and error() and message() say why.
    bool read(const QString &sql, const QVariantList &params, const std::function<void(const QSqlQuery &)> &row);

    // Why the last read failed (no error when it did not).
    const QSqlError &error() const { return error_; }
    // The user's text for that failure, naming the file (SqlErrorText); empty when
    // the read did not fail.
    QString message() const;

private:
    QSqlDatabase db_;
    QSqlError error_;
};

} // namespace mq
