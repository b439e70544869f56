#pragma once
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

#include "records/database.h"
#include "records/rowfields.h"

namespace mq {

// What a window holds for one table: the rows of its query as they were at the
// last open or re-query (kept as rowids, in the order the rows were added), the
// exact count and one current row (none when empty). Fields are read when asked;
// no statement stays open. Field values are text; a field without a value reads
// as empty text. Every write is one transaction and is written at once.
class View {
public:
    // The whole table, queried at once: the first row is current.
    View(QString programFolder, DbFile file, QString table);

    // Re-query: the whole table, or only the rows matching a condition (an SQL
    // expression with ? placeholders, bound to params). The first row becomes current.
    // A re-query that fails, also after some rows (a damaged page), holds no row,
    // never a part of the rows: it returns false and errorString() says why,
    // naming the file as the start does.
    bool refresh();
    bool query(const QString &where, const QVariantList &params);
    bool queryAll();

    const QString &table() const { return table_; }
    const QStringList &columns() const { return columns_; }
    int columnIndex(const QString &name) const; // position by name (any case), -1 when none
    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    bool hasCurrent() const { return pos_ >= 0 && pos_ < recordCount(); }
    bool eof() const { return rows_.empty() || pos_ >= recordCount(); }
    bool bof() const { return rows_.empty() || pos_ < 0; }
    int position() const { return pos_; } // 0-based row index of the current row

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void moveTo(int row); // 0-based; out of range -> no current row at that end
    // Moving, re-querying and addNew() drop assignments not yet written.

    using Bookmark = qint64;
    Bookmark bookmark() const; // the current row's identity (0 when none)
    bool setBookmark(Bookmark b); // false when the row is not in the view

    // Fields of the current row (pending assignments included).
    QString field(const QString &name) const;
    QString field(int position) const;
    // Assigns a field of the current row (or of the new row after addNew()).
    void setField(const QString &name, const QString &value);
    void setField(int position, const QString &value);

    // Starts a new row; update() appends it at the end and makes it current.
    void addNew();
    // Writes the assigned fields; nothing assigned changes nothing. On failure
    // nothing is written, the assignments are dropped and errorString() says why.
    // With `storedBefore`, the current row's fields as they stood in the file just
    // before the write (read in the same transaction; with nothing assigned, as
    // they stand) go there, in column order: another copy of the program may have
    // written the row since this view read it.
    bool update(QStringList *storedBefore = nullptr);
    void cancelUpdate();
    // A row of the view is written only into the file its rows were read from:
    // after a restore put another file in its place, update() of a row and
    // remove() are refused (SqlErrorText::replaced) until a re-query.
    // Deletes the current row from the file; afterwards no row is current
    // (the caller moves): moveNext() goes to the row that followed the deleted
    // one (eof when it was the last), movePrevious() to the one before it (bof
    // when it was the first). Until then bof() is true. Returns false on failure;
    // a view on the second file refuses every write.
    bool remove();

    // A row of the view by index, for grids (reads a small window of rows at a time).
    QString rowField(int row, int column) const;
    // Once a restore put another file in the place of the one the rows were read
    // from, their identities name other rows (or none) there: no field of them is
    // read any more, from the file or from what was kept, they read as empty fields
    // and the read failure (SqlErrorText::replacedRows) is told, until a re-query
    // reads the rows of the new file.

    QString errorString() const { return error_; }

    // A failed read not yet told to the user, once: a re-query's every time it
    // fails, the fields of rows (read for a grid or a box) once for the rows of one
    // query. Such rows read as empty fields. Empty when there is none; the failure
    // counts as told once taken. A second file that cannot be opened is not one:
    // the windows that read it say so when they open.
    QString takeReadFailure();

    // Why the row `row` (0-based) could not be read from the file, asked every
    // time, not once: empty when it was read (or is gone from the file, or is not
    // in the view). Rows are read in blocks; a block that fails part way keeps the
    // rows read before the failure and reads the rest one by one, so only the rows
    // the file cannot give (a damaged page) are unreadable. They stay so until the
    // next re-query, and read as empty fields for a grid, but are never taken for
    // empty rows: a print run asks before each row and stops before one that
    // could not be read. Once the file was replaced (see rowField) no row is read.
    QString rowFailure(int row) const;
    // The same for the current row (empty without one, and for a new row).
    QString currentRowFailure() const;
    // Bytes held for the rows and the cached fields (approximate).
    std::size_t memoryUse() const;

private:
    QSqlDatabase db() const;
    QString failure(const QSqlError &e) const; // a failed statement's text for the user
    bool runQuery(const QString &where, const QVariantList &params);
    // Keeps error_ to be told (see takeReadFailure); `opened`: the file was opened.
    // Returns false.
    bool failRead(bool opened) const;
    // The fields of the row `rowid` as the file holds them now, in column order.
    bool readStored(const QSqlDatabase &d, qint64 rowid, QStringList *fields) const;
    // Fields of rows_[row], read with its neighbours (empty fields for a row that
    // is gone or could not be read).
    const QStringList &loadRow(int row) const;
    // A read of rows failed: error_ says why, told once for the rows of one query.
    void failRows(const QString &why, bool opened) const;
    bool refuseWrite();
    // The rows were read from a file since replaced (a restore): their identities
    // name other rows, or none, in the file there now. Sets error_.
    bool refuseReplaced(const QSqlDatabase &d);
    // Another file stands under the path since the rows were read.
    bool rowsReplaced() const;
    void leaveRow(); // drops assignments and the after-remove position

    QString folder_;
    DbFile file_;
    QString table_;
    QStringList columns_;
    QString where_;
    QVariantList params_;
    std::vector<qint64> rows_;
    FileIdentity queried_; // the file the rows were read from
    int pos_ = -1;
    int afterRemove_ = -1; // index of the row that followed a deleted one
    bool adding_ = false;
    QHash<int, QString> pending_;
    mutable std::optional<RowFields> fields_; // of the rows read for a grid or a box
    mutable QString error_;
    mutable QString untold_;          // a failed read not yet told
    mutable bool rowsFailed_ = false; // fields of rows of this query could not be read
};

} // namespace mq
