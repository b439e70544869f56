#include "records/writetransaction.h"

#include "records/database.h"
#include "records/sqlerrortext.h"

#include <QSqlQuery>
#include <utility>

namespace mq {

WriteTransaction::WriteTransaction(QSqlDatabase db) : db_(std::move(db)) {}

WriteTransaction::~WriteTransaction()
{
    rollback();
}

bool WriteTransaction::exec(const char *statement)
{
    // Run as a statement of its own rather than through the driver's
    // transaction calls: those begin a deferred transaction and give back a
    // failure without SQLite's result code.
    QSqlQuery q(db_);
    if (q.exec(QString::fromLatin1(statement)))
        return true;
    error_ = q.lastError();
    return false;
}

bool WriteTransaction::begin()
{
    error_ = QSqlError();
    open_ = exec("BEGIN IMMEDIATE");
    // The lock is the file's the connection opened. A restore holds that lock
    // while it renames another file into place: a writer that got the lock after
    // it holds the replaced file, and what it wrote would be lost.
    if (open_ && Database::isReplaced(db_)) {
        rollback();
        error_ = SqlErrorText::replacedError();
    }
    return open_;
}

bool WriteTransaction::commit()
{
    if (!open_)
        return false;
    if (exec("COMMIT")) {
        open_ = false;
        return true;
    }
    // A commit that could not write (a reader holding the file, a full disk)
    // leaves the transaction open: nothing of it is kept.
    const QSqlError why = error_;
    rollback();
    error_ = why;
    return false;
}

void WriteTransaction::rollback()
{
    if (!open_)
        return;
    open_ = false;
    QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
}

} // namespace mq
