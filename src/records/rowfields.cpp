#include "records/rowfields.h"

#include "records/rowreader.h"
#include "records/sqlerrortext.h"
#include "records/tableset.h"

#include <QSqlQuery>
#include <algorithm>
#include <utility>

namespace mq {

namespace {

// Rows read together when one of them is asked for, and the most kept.
constexpr int kBlockRows = 64;
constexpr int kCacheRows = 256;

// A read that failed on part of the file only (a damaged page, a sector the disk
// cannot read): the rows elsewhere can still be read one by one.
bool readsRowByRow(const QSqlError &e)
{
    const SqlErrorText::Cause cause = SqlErrorText::cause(e);
    return cause == SqlErrorText::Cause::Damaged || cause == SqlErrorText::Cause::InputOutput;
}

} // namespace

RowFields::RowFields(QString table, QStringList columns)
    : table_(std::move(table)), columns_(std::move(columns)), blank_(columns_.size(), QString())
{
}

QSqlError RowFields::read(const QSqlDatabase &d, const QVariantList &rowids,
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

const QStringList &RowFields::load(const std::vector<qint64> &rows, int row, const Open &open,
                                   const FailureText &text, Failure *failed)
{
    const qint64 wanted = rows[row];
    const auto hit = cache_.constFind(wanted);
    if (hit != cache_.constEnd())
        return *hit;
    if (unreadable_.contains(wanted))
        return blank_;

    const int count = static_cast<int>(rows.size());
    const int first = row - row % kBlockRows;
    const int last = std::min(first + kBlockRows, count);
    if (cache_.size() + (last - first) > kCacheRows)
        cache_.clear();
    // Rows known to be unreadable are not asked for again: each would fail the
    // read of its whole block anew.
    QVariantList block;
    for (int i = first; i < last; ++i)
        if (!unreadable_.contains(rows[i]))
            block << rows[i];
    const auto keep = [this](qint64 rowid, QStringList &&fields) { cache_.insert(rowid, std::move(fields)); };

    QString why; // the first failure
    const QSqlDatabase d = open(&why);
    if (!d.isOpen()) {
        for (const QVariant &rowid : std::as_const(block))
            unreadable_.insert(rowid.toLongLong(), why);
    } else if (const QSqlError e = read(d, block, keep); e.type() != QSqlError::NoError) {
        why = text(e);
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
                const QSqlError one = read(d, {rowid}, keep);
                if (one.type() == QSqlError::NoError)
                    continue;
                rowWhy = text(one);
                rowByRow = readsRowByRow(one);
            }
            unreadable_.insert(rowid.toLongLong(), rowWhy);
        }
    }
    if (!why.isEmpty())
        *failed = {why, d.isOpen()};
    // A row gone from the file reads as empty fields; one that could not be read
    // is remembered as such (unreadable), never kept as an empty row.
    for (int i = first; i < last; ++i)
        if (!cache_.contains(rows[i]) && !unreadable_.contains(rows[i]))
            cache_.insert(rows[i], blank_);
    const auto found = cache_.constFind(wanted);
    return found != cache_.constEnd() ? *found : blank_;
}

void RowFields::forget(qint64 rowid)
{
    cache_.remove(rowid);
    unreadable_.remove(rowid);
}

void RowFields::clear()
{
    cache_.clear();
    unreadable_.clear();
}

std::size_t RowFields::memoryUse() const
{
    std::size_t bytes = std::size_t(unreadable_.size()) * (sizeof(qint64) + sizeof(QString) + 16);
    for (auto it = cache_.cbegin(); it != cache_.cend(); ++it) {
        bytes += sizeof(qint64) + sizeof(QStringList) + 16; // hash node
        for (const QString &s : *it)
            bytes += sizeof(QString) + (s.isEmpty() ? 0 : 16 + 2 * std::size_t(s.capacity()));
    }
    return bytes;
}

} // namespace mq
