/*
 * Keeps a table's rows as a list of rowids with a position in it. A query fills the list, the move
 * methods shift the position, and field values are fetched through the row cache when asked for.
 * Assignments gather in a map of pending values until update() writes them in one transaction. The
 * identity of the queried file is kept too, so rowids are not used on a file that has since taken
 * its place. Failures leave their text in one error string, and failed reads may also be held
 * until a window takes them.
 */
#include "records/view.h"

#include "records/rowreader.h"
#include "records/rowwrite.h"
#include "records/sqlerrortext.h"
#include "records/tableset.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <utility>

namespace mq {

namespace {

QString noCurrentRow()
{
    return QStringLiteral("没有当前记录");
}

} // namespace

View::View(QString programFolder, DbFile file, QString table)
    : folder_(std::move(programFolder)), file_(file), table_(std::move(table))
{
    columns_ = Database::columns(table_);
    if (columns_.isEmpty()) {
        // A table this program does not list: take its columns from the file.
        const QSqlRecord rec = db().record(table_);
        // If the file gives no columns either, columns_ stays empty and runQuery() fails before it
        // builds any SQL.
        for (int i = 0; i < rec.count(); ++i)
            columns_ << rec.fieldName(i);
    }
    // The cache must exist before the first query, because runQuery() dereferences it.
    fields_.emplace(table_, columns_);
    queryAll();
}

// The connection returned may be closed, so callers test isOpen() before using it. error_ changes
// only when it is closed; an earlier message otherwise survives this call.
QSqlDatabase View::db() const
{
    QString error;
    QSqlDatabase d = Database::connection(folder_, file_, &error);
    if (!d.isOpen())
        error_ = error.isEmpty() ? QStringLiteral("无法打开数据库文件 %1。")
                                       .arg(QDir::toNativeSeparators(Database::path(folder_, file_)))
                                 : error;
    return d;
}

QString View::failure(const QSqlError &e) const
{
    return SqlErrorText::of(e, Database::path(folder_, file_));
}

bool View::refresh()
{
    return runQuery(where_, params_);
}

bool View::query(const QString &where, const QVariantList &params)
{
    // Stored before the query runs, so refresh() can repeat the same condition even after a
    // failure.
    where_ = where;
    params_ = params;
    return runQuery(where_, params_);
}

bool View::queryAll()
{
    return query(QString(), {});
}

bool View::runQuery(const QString &where, const QVariantList &params)
{
    // Everything tied to the old rows is dropped before the first possible failure, so each early
    // return below leaves an empty view without a current row.
    leaveRow();
    error_.clear();
    // Rows read before a restore replaced the file are not shown any more: that
    // they could not be read is no news once the rows of the new file are read.
    if (untold_ == SqlErrorText::replacedRows(Database::path(folder_, file_)))
        untold_.clear();
    fields_->clear();
    rows_.clear();
    pos_ = -1;
    rowsFailed_ = false;
    if (columns_.isEmpty()) {
        error_ = QStringLiteral("缺少数据表 %1").arg(table_);
        return failRead(true);
    }
    QSqlDatabase d = db();
    if (!d.isOpen())
        return failRead(false);
    queried_ = Database::openedFile(d);

    QString sql = QStringLiteral("SELECT rowid FROM ") + sqlName(table_);
    // The condition goes into the SQL as it stands; values belong in params, bound to its
    // placeholders.
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    // Rowid order normally puts a new row last, which matches update() appending it to rows_
    // without a re-query.
    sql += QStringLiteral(" ORDER BY rowid");

    RowReader reader(d);
    if (!reader.read(sql, params, [this](const QSqlQuery &q) { rows_.push_back(q.value(0).toLongLong()); })) {
        // Rows read before the failure are no answer: the view holds none.
        rows_.clear();
        rows_.shrink_to_fit();
        error_ = failure(reader.error());
        return failRead(true);
    }
    rows_.shrink_to_fit();
    pos_ = rows_.empty() ? -1 : 0;
    return true;
}

bool View::failRead(bool opened) const
{
    // A second file that cannot be opened is told by the windows that read it
    // when they open (SecondFile::openMessage): its views do not tell it again.
    if (opened || file_ != DbFile::Second)
        untold_ = error_;
    return false;
}

QString View::takeReadFailure()
{
    return std::exchange(untold_, QString());
}

void View::leaveRow()
{
    // pos_ is left alone here, and a caller that needs afterRemove_ must read it before this call.
    pending_.clear();
    adding_ = false;
    afterRemove_ = -1;
}

void View::moveFirst()
{
    leaveRow();
    pos_ = rows_.empty() ? -1 : 0;
}

void View::moveLast()
{
    leaveRow();
    // An empty view gives -1, the same as no current row.
    pos_ = recordCount() - 1;
}

void View::moveNext()
{
    // After removing index 2 of 5 rows, the follower has slid into index 2, so the move goes there
    // and not to pos_ + 1. After removing index 4 the target is 4, equal to the new count, which
    // is eof.
    const int next = afterRemove_ >= 0 ? afterRemove_ : pos_ + 1;
    leaveRow();
    pos_ = std::clamp(next, -1, recordCount());
}

void View::movePrevious()
{
    // The row before a deleted one keeps its index: removing index 2 leads to 1, and removing
    // index 0 leads to -1, which is bof.
    const int previous = afterRemove_ >= 0 ? afterRemove_ - 1 : pos_ - 1;
    leaveRow();
    pos_ = std::clamp(previous, -1, recordCount());
}

void View::moveTo(int row)
{
    leaveRow();
    pos_ = std::clamp(row, -1, recordCount());
}

View::Bookmark View::bookmark() const
{
    return hasCurrent() ? rows_[pos_] : 0;
}

bool View::setBookmark(Bookmark b)
{
    const auto it = std::find(rows_.begin(), rows_.end(), b);
    // A refused bookmark leaves the position and the pending assignments as they were.
    if (b == 0 || it == rows_.end())
        return false;
    leaveRow();
    pos_ = static_cast<int>(it - rows_.begin());
    return true;
}

int View::columnIndex(const QString &name) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString View::field(const QString &name) const
{
    return field(columnIndex(name));
}

QString View::field(int position) const
{
    if (position < 0 || position >= columns_.size())
        return {};
    // Pending values come first, so a window reads back what it has just assigned. A new row has
    // no other source, and its unassigned fields read as empty.
    const auto it = pending_.constFind(position);
    if (it != pending_.constEnd())
        return *it;
    if (adding_ || !hasCurrent())
        return {};
    return loadRow(pos_).value(position);
}

void View::setField(const QString &name, const QString &value)
{
    const int position = columnIndex(name);
    if (position < 0) {
        error_ = QStringLiteral("数据表 %1 没有字段 %2").arg(table_, name);
        return;
    }
    setField(position, value);
}

void View::setField(int position, const QString &value)
{
    if (position < 0 || position >= columns_.size())
        return;
    if (!adding_ && !hasCurrent()) {
        error_ = noCurrentRow();
        return;
    }
    pending_.insert(position, value);
}

void View::addNew()
{
    // pos_ keeps its value while a row is being added, so cancelUpdate() returns to the row that
    // was current before.
    leaveRow();
    adding_ = true;
}

void View::cancelUpdate()
{
    pending_.clear();
    adding_ = false;
}

bool View::refuseWrite()
{
    if (file_ != DbFile::Second)
        return false;
    error_ = QStringLiteral("数据库文件 %1 只读，不能修改").arg(Database::fileName(file_));
    cancelUpdate();
    return true;
}

bool View::refuseReplaced(const QSqlDatabase &d)
{
    // Compares the file behind the connection about to be used, whereas rowsReplaced() looks at
    // the path.
    if (Database::openedFile(d) == queried_)
        return false;
    error_ = SqlErrorText::replaced(Database::path(folder_, file_));
    return true;
}

bool View::update(QStringList *storedBefore)
{
    error_.clear();
    if (pending_.isEmpty()) {
        // Noted before adding_ is cleared. An addNew() with nothing assigned ends here as a
        // success: no row is inserted and storedBefore is not touched.
        const bool asked = storedBefore && !adding_;
        adding_ = false;
        if (!asked)
            return true;
        if (!hasCurrent()) {
            error_ = noCurrentRow();
            return false;
        }
        QSqlDatabase d = db();
        return d.isOpen() && !refuseReplaced(d) && readStored(d, rows_[pos_], storedBefore);
    }
    if (refuseWrite())
        return false;
    if (!adding_ && !hasCurrent()) {
        error_ = noCurrentRow();
        cancelUpdate();
        return false;
    }
    QSqlDatabase d = db();
    // A new row is exempt from the replacement check because it refers to no rowid from the
    // earlier query.
    if (!d.isOpen() || (!adding_ && refuseReplaced(d))) {
        cancelUpdate();
        return false;
    }
    // The row is read (storedBefore) and written under the one write lock.
    RowWrite write(d, table_, Database::path(folder_, file_));
    if (!write.begin()) {
        error_ = write.errorString();
        cancelUpdate();
        return false;
    }
    qint64 rowid = adding_ ? 0 : rows_[pos_];
    bool ok = true;
    // The row as it is in the file now, in the transaction that writes it.
    if (storedBefore && !adding_)
        ok = readStored(d, rowid, storedBefore);
    // When readStored() has failed, its own message stays in error_; the writer's text is taken
    // only if the write or the commit fails.
    if (ok) {
        ok = adding_ ? write.insert(columns_, pending_, &rowid) : write.update(columns_, pending_, rowid);
        ok = ok && write.commit();
        if (!ok)
            error_ = write.errorString();
    }
    if (!ok) {
        write.rollback();
        cancelUpdate();
        return false;
    }

    // Makes the next read fetch the stored values. This matters for an insert too, as SQLite can
    // reuse the rowid of a deleted last row.
    fields_->forget(rowid);
    if (adding_) {
        // The new row is not tested against where_, so a filtered view shows it until the next
        // re-query even if it does not match.
        rows_.push_back(rowid);
        pos_ = recordCount() - 1;
    }
    leaveRow();
    return true;
}

bool View::readStored(const QSqlDatabase &d, qint64 rowid, QStringList *fields) const
{
    fields->clear();
    const QSqlError e = fields_->read(d, {rowid}, [fields](qint64, QStringList &&read) { *fields = std::move(read); });
    if (e.type() != QSqlError::NoError) {
        fields->clear();
        error_ = failure(e);
        return false;
    }
    // No error and no fields means the query found no such row, for instance because another
    // program deleted it.
    if (fields->isEmpty()) {
        error_ = QStringLiteral("记录已不存在");
        return false;
    }
    return true;
}

bool View::remove()
{
    error_.clear();
    if (refuseWrite())
        return false;
    if (!hasCurrent()) {
        error_ = noCurrentRow();
        return false;
    }
    QSqlDatabase d = db();
    if (!d.isOpen() || refuseReplaced(d))
        return false;
    RowWrite write(d, table_, Database::path(folder_, file_));
    const qint64 rowid = rows_[pos_];
    // The chain stops at the first step that fails, and the view still holds the row as current.
    if (!write.begin() || !write.remove(rowid) || !write.commit()) {
        error_ = write.errorString();
        write.rollback();
        return false;
    }

    const int removed = pos_;
    fields_->forget(rowid);
    rows_.erase(rows_.begin() + removed);
    leaveRow();
    pos_ = -1;
    // Set after leaveRow(), which would otherwise reset it.
    afterRemove_ = removed;
    return true;
}

QString View::rowField(int row, int column) const
{
    // Pending assignments are not included here, unlike in field().
    if (row < 0 || row >= recordCount() || column < 0 || column >= columns_.size())
        return {};
    return loadRow(row).value(column);
}

QString View::rowFailure(int row) const
{
    if (row < 0 || row >= recordCount())
        return {};
    // Loading first gives the cache the chance to record a failure for this row, which is then
    // looked up below.
    loadRow(row);
    if (rowsReplaced())
        return SqlErrorText::replacedRows(Database::path(folder_, file_));
    return fields_->unreadable(rows_[row]);
}

QString View::currentRowFailure() const
{
    return adding_ || !hasCurrent() ? QString() : rowFailure(pos_);
}

bool View::rowsReplaced() const
{
    if (queried_.isEmpty())
        return false;
    const FileIdentity now = FileIdentity::of(Database::path(folder_, file_));
    // A missing file does not count as replaced; another identity must be found under the path.
    return !now.isEmpty() && now != queried_;
}

const QStringList &View::loadRow(int row) const
{
    if (rowsReplaced()) {
        static const QStringList none;
        failRows(SqlErrorText::replacedRows(Database::path(folder_, file_)), true);
        return none;
    }
    const auto open = [this](QString *why) {
        QSqlDatabase d = db();
        if (!d.isOpen())
            *why = error_;
        return d;
    };
    RowFields::Failure failed;
    const QStringList &fields =
        fields_->load(rows_, row, open, [this](const QSqlError &e) { return failure(e); }, &failed);
    if (!failed.why.isEmpty())
        failRows(failed.why, failed.opened);
    return fields;
}

void View::failRows(const QString &why, bool opened) const
{
    error_ = why;
    // Told once for the rows of one query: a grid asks for many rows of a file
    // that cannot be read.
    if (!rowsFailed_) {
        // Stays set until the next query. If 40 rows fail, error_ is set 40 times but the failure
        // is queued for the user once, even if it is taken in between.
        rowsFailed_ = true;
        failRead(opened);
    }
}

std::size_t View::memoryUse() const
{
    return sizeof(View) + rows_.capacity() * sizeof(qint64) + fields_->memoryUse();
}

} // namespace mq
