#pragma once
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

namespace mq {

// The fields of a table's rows by rowid, as a view reads them for a grid or a box:
// a block of neighbouring rows read at once, a few blocks kept. A block that fails
// part way on a damaged page (or a sector the disk cannot read) keeps the rows read
// before the failure and reads the rest one by one, so only the rows the file
// cannot give are unreadable; they are remembered with why until clear(), read as
// empty fields, and never asked for again (each would fail its whole block anew).
class RowFields {
public:
    RowFields(QString table, QStringList columns);

    // Reads the rows `rowids` from `d` and hands each (rowid, fields in column
    // order) to `row`; the read's error (rows handed before it included), none when
    // it ran to its end. A row not in the file is not handed.
    QSqlError read(const QSqlDatabase &d, const QVariantList &rowids,
                   const std::function<void(qint64, QStringList &&)> &row) const;

    // The first failure of a read by load(), to be told once: its text, and
    // whether the file had been opened.
    struct Failure {
        QString why;
        bool opened = true;
    };
    // Opens the file for a read; when it cannot, *why says why.
    using Open = std::function<QSqlDatabase(QString *why)>;
    // A failed statement's text for the user.
    using FailureText = std::function<QString(const QSqlError &)>;

    // The fields of rows[row], read with its neighbours when not kept (the file
    // opened by `open` only then); empty fields for a row that is gone or could
    // not be read. A read that failed leaves its first failure in *failed.
    const QStringList &load(const std::vector<qint64> &rows, int row, const Open &open, const FailureText &text,
                            Failure *failed);

    // Why the row `rowid` could not be read (empty when it was, or was not asked for).
    QString unreadable(qint64 rowid) const { return unreadable_.value(rowid); }
    // Forgets what is kept of the row `rowid` (written or removed).
    void forget(qint64 rowid);
    // Forgets every row (a re-query).
    void clear();
    // Bytes held for the kept fields and the unreadable rows (approximate).
    std::size_t memoryUse() const;

private:
    QString table_;
    QStringList columns_;
    QStringList blank_; // an empty field for every column
    QHash<qint64, QStringList> cache_;
    QHash<qint64, QString> unreadable_; // rows the file could not give, and why
};

} // namespace mq
