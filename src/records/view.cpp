#include "records/view.h"

#include "records/rowreader.h"
#include "records/sqlerrortext.h"
#include "records/tableset.h"
#include "records/writetransaction.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <utility>

namespace mq {

namespace {

// Rows read together when one of them is asked for, and the most kept.
constexpr int kBlockRows = 64;
constexpr int kCacheRows = 256;

QString noCurrentRow()
{
    return QStringLiteral("没有当前记录");
}

// A read that failed on part of the file only (a damaged page, a sector the disk
// cannot read): the rows elsewhere can still be read one by one.
bool readsRowByRow(const QSqlError &e)
{
    const SqlErrorText::Cause cause = SqlErrorText::cause(e);
    return cause == SqlErrorText::Cause::Damaged || cause == SqlErrorText::Cause::InputOutput;
}

} // namespace

View::View(QString programFolder, DbFile file, QString table)
    : folder_(std::move(programFolder)), file_(file), table_(std::move(table))
{
    columns_ = Database::columns(table_);
    if (columns_.isEmpty()) {
        // A table this program does not list: take its columns from the file.
        const QSqlRecord rec = db().record(table_);
        for (int i = 0; i < rec.count(); ++i)
            columns_ << rec.fieldName(i);
    }
    blank_ = QStringList(columns_.size(), QString());
    queryAll();
}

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
    leaveRow();
    error_.clear();
    cache_.clear();
    unreadable_.clear();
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
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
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
    pos_ = recordCount() - 1;
}

void View::moveNext()
{
    const int next = afterRemove_ >= 0 ? afterRemove_ : pos_ + 1;
    leaveRow();
    pos_ = std::clamp(next, -1, recordCount());
}

void View::movePrevious()
{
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
    if (Database::openedFile(d) == queried_)
        return false;
    error_ = SqlErrorText::replaced(Database::path(folder_, file_));
    return true;
}

bool View::update(QStringList *storedBefore)
{
    error_.clear();
    if (pending_.isEmpty()) {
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
    if (!d.isOpen() || (!adding_ && refuseReplaced(d))) {
        cancelUpdate();
        return false;
    }
    // The row is read (storedBefore) and written under the one write lock.
    WriteTransaction transaction(d);
    if (!transaction.begin()) {
        error_ = failure(transaction.error());
        cancelUpdate();
        return false;
    }

    QList<int> assigned = pending_.keys();
    std::sort(assigned.begin(), assigned.end());
    qint64 rowid = adding_ ? 0 : rows_[pos_];
    bool ok = true;
    // The row as it is in the file now, in the transaction that writes it.
    if (storedBefore && !adding_)
        ok = readStored(d, rowid, storedBefore);
    if (ok) {
        QStringList names, values;
        for (int c : assigned) {
            names << sqlName(columns_[c]);
            // An assigned field always holds text, an empty one too.
            values << QStringLiteral("COALESCE(?, '')");
        }
        QString sql;
        if (adding_) {
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(sqlName(table_), names.join(u", "), values.join(u", "));
        } else {
            QStringList sets;
            for (int i = 0; i < names.size(); ++i)
                sets << names[i] + QStringLiteral(" = ") + values[i];
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(sqlName(table_), sets.join(u", "));
        }
        QSqlQuery q(d);
        ok = q.prepare(sql);
        if (ok) {
            int i = 0;
            for (int c : assigned)
                q.bindValue(i++, pending_.value(c));
            if (!adding_)
                q.bindValue(i, rowid);
            ok = q.exec();
        }
        if (!ok)
            error_ = failure(q.lastError());
        else if (adding_)
            rowid = q.lastInsertId().toLongLong();
        else if (q.numRowsAffected() != 1) {
            ok = false;
            error_ = QStringLiteral("记录已不存在");
        }
    }
    if (ok && !transaction.commit()) {
        ok = false;
        error_ = failure(transaction.error());
    }
    if (!ok) {
        transaction.rollback();
        cancelUpdate();
        return false;
    }

    cache_.remove(rowid);
    unreadable_.remove(rowid);
    if (adding_) {
        rows_.push_back(rowid);
        pos_ = recordCount() - 1;
    }
    leaveRow();
    return true;
}

QSqlError View::readFields(const QSqlDatabase &d, const QVariantList &rowids,
                           const std::function<void(qint64, QStringList &&)> &row) const
{
    QStringList names, marks;
    for (const QString &c : columns_)
        names << sqlName(c);
    for (qsizetype i = 0; i < rowids.size(); ++i)
        marks << QStringLiteral("?");
    const int n = static_cast<int>(columns_.size());
    RowReader reader(d);
    reader.read(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
                    .arg(names.join(u", "), sqlName(table_), marks.join(u", ")),
                rowids, [&row, n](const QSqlQuery &q) {
                    QStringList fields;
                    fields.reserve(n);
                    for (int c = 1; c <= n; ++c)
                        fields << q.value(c).toString();
                    row(q.value(0).toLongLong(), std::move(fields));
                });
    return reader.error();
}

bool View::readStored(const QSqlDatabase &d, qint64 rowid, QStringList *fields) const
{
    fields->clear();
    const QSqlError e = readFields(d, {rowid}, [fields](qint64, QStringList &&read) { *fields = std::move(read); });
    if (e.type() != QSqlError::NoError) {
        fields->clear();
        error_ = failure(e);
        return false;
    }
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
    WriteTransaction transaction(d);
    if (!transaction.begin()) {
        error_ = failure(transaction.error());
        return false;
    }
    const qint64 rowid = rows_[pos_];
    bool ok;
    {
        QSqlQuery q(d);
        ok = q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(sqlName(table_)));
        if (ok) {
            q.bindValue(0, rowid);
            ok = q.exec();
        }
        if (!ok)
            error_ = failure(q.lastError());
    }
    if (ok && !transaction.commit()) {
        ok = false;
        error_ = failure(transaction.error());
    }
    if (!ok) {
        transaction.rollback();
        return false;
    }

    const int removed = pos_;
    cache_.remove(rowid);
    unreadable_.remove(rowid);
    rows_.erase(rows_.begin() + removed);
    leaveRow();
    pos_ = -1;
    afterRemove_ = removed;
    return true;
}

QString View::rowField(int row, int column) const
{
    if (row < 0 || row >= recordCount() || column < 0 || column >= columns_.size())
        return {};
    return loadRow(row).value(column);
}

QString View::rowFailure(int row) const
{
    if (row < 0 || row >= recordCount())
        return {};
    loadRow(row);
    return unreadable_.value(rows_[row]);
}

QString View::currentRowFailure() const
{
    return adding_ || !hasCurrent() ? QString() : rowFailure(pos_);
}

const QStringList &View::loadRow(int row) const
{
    const qint64 wanted = rows_[row];
    const auto hit = cache_.constFind(wanted);
    if (hit != cache_.constEnd())
        return *hit;
    if (unreadable_.contains(wanted))
        return blank_;

    const int first = row - row % kBlockRows;
    const int last = std::min(first + kBlockRows, recordCount());
    if (cache_.size() + (last - first) > kCacheRows)
        cache_.clear();
    // Rows known to be unreadable are not asked for again: each would fail the
    // read of its whole block anew.
    QVariantList block;
    for (int i = first; i < last; ++i)
        if (!unreadable_.contains(rows_[i]))
            block << rows_[i];
    const auto keep = [this](qint64 rowid, QStringList &&fields) { cache_.insert(rowid, std::move(fields)); };

    QSqlDatabase d = db();
    QString why; // the first failure: told once for the rows of the query
    if (!d.isOpen()) {
        why = error_;
        for (const QVariant &rowid : std::as_const(block))
            unreadable_.insert(rowid.toLongLong(), why);
    } else if (const QSqlError e = readFields(d, block, keep); e.type() != QSqlError::NoError) {
        why = failure(e);
        // A damaged page (or a sector the disk cannot read) costs only the rows
        // on it: the rows handed out before the failure are kept, the rest of the
        // block is read row by row. Any other failure (the file held by another
        // program, a table changed under the view) fails every row alike.
        bool rowByRow = readsRowByRow(e);
        for (const QVariant &rowid : std::as_const(block)) {
            if (cache_.contains(rowid.toLongLong()))
                continue;
            QString rowWhy = why;
            if (rowByRow) {
                const QSqlError one = readFields(d, {rowid}, keep);
                if (one.type() == QSqlError::NoError)
                    continue;
                rowWhy = failure(one);
                rowByRow = readsRowByRow(one);
            }
            unreadable_.insert(rowid.toLongLong(), rowWhy);
        }
    }
    if (!why.isEmpty()) {
        error_ = why;
        // Told once for the rows of one query: a grid asks for many rows of a
        // file that cannot be read.
        if (!rowsFailed_) {
            rowsFailed_ = true;
            failRead(d.isOpen());
        }
    }
    // A row gone from the file reads as empty fields; one that could not be read
    // is remembered as such (rowFailure), never kept as an empty row.
    for (int i = first; i < last; ++i)
        if (!cache_.contains(rows_[i]) && !unreadable_.contains(rows_[i]))
            cache_.insert(rows_[i], blank_);
    const auto found = cache_.constFind(wanted);
    return found != cache_.constEnd() ? *found : blank_;
}

std::size_t View::memoryUse() const
{
    std::size_t bytes = sizeof(View) + rows_.capacity() * sizeof(qint64);
    bytes += std::size_t(unreadable_.size()) * (sizeof(qint64) + sizeof(QString) + 16);
    for (auto it = cache_.cbegin(); it != cache_.cend(); ++it) {
        bytes += sizeof(qint64) + sizeof(QStringList) + 16; // hash node
        for (const QString &s : *it)
            bytes += sizeof(QString) + (s.isEmpty() ? 0 : 16 + 2 * std::size_t(s.capacity()));
    }
    return bytes;
}

} // namespace mq
