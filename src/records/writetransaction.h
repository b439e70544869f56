#pragma once
#include <QSqlDatabase>
#include <QSqlError>

namespace mq {

// One write to a database file, begun as an IMMEDIATE transaction: the file's
// write lock is taken at the start, before anything is read, so what a writer
// reads inside it (the row as it stands before a change, the names already
// there) is what it then changes. Two copies of the program never both read and
// then both write; the second waits (the connection's busy timeout) or is told
// that the file is in use. A transaction not committed is rolled back when it goes.
class WriteTransaction {
public:
    explicit WriteTransaction(QSqlDatabase db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    // "BEGIN IMMEDIATE"; false when the file could not be locked for writing, or
    // when the file the connection holds is no longer the one under its path
    // (Database::isReplaced: a restore put another in its place).
    bool begin();
    // "COMMIT"; on failure everything since begin() is rolled back.
    bool commit();
    // "ROLLBACK" of a transaction begun and not committed.
    void rollback();

    // Why begin() or commit() failed (with SQLite's result code, for SqlErrorText).
    const QSqlError &error() const { return error_; }

private:
    bool exec(const char *statement);

    QSqlDatabase db_;
    QSqlError error_;
    bool open_ = false;
};

} // namespace mq
