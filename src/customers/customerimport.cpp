#include "customers/customerimport.h"

#include "records/database.h"
#include "records/rowreader.h"
#include "records/sqlerrortext.h"
#include "records/tableset.h"
#include "customers/customerworkbook.h"
#include "customers/importedcustomer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <vector>

namespace mq {

namespace {

const QString kTable = QStringLiteral("khb");

QString nothingImported(const QString &reason)
{
    return reason + QStringLiteral("，没有导入任何客户");
}

// A cell holding an error value, named as the sheet shows it.
QString unreadableCell(int row, int column, const QString &errorName)
{
    return QStringLiteral("第%1行%2列是错误值%3，无法读取，请在电子表格程序中改正")
        .arg(CustomerWorkbook::rowNumber(row))
        .arg(CustomerWorkbook::columnLetter(column), errorName);
}

struct PendingRow {
    int row;
    QStringList fields;
};

// Runs one statement of the duplicate search; false (and *failure) on failure.
bool exec(QSqlQuery &q, const QString &sql, const QVariantList &params, QSqlError *failure)
{
    if (q.prepare(sql)) {
        for (const QVariant &p : params)
            q.addBindValue(p);
        if (q.exec())
            return true;
    }
    *failure = q.lastError();
    return false;
}

// The first workbook row whose company the customer book or an earlier row
// already holds, as a message; empty when there is none (or *failure on failure).
// Names compare as "客户添加" compares them: in SQLite's NOCASE collation, equal
// but for the case of the letters A-Z. They go to a temporary table (as one
// JSON array, in row order) indexed in that collation, so the search stays
// quick for a workbook of thousands of rows; the database file is not written.
QString firstDuplicate(QSqlDatabase &db, const std::vector<PendingRow> &rows, QSqlError *failure)
{
    QStringList names;
    names.reserve(qsizetype(rows.size()));
    for (const PendingRow &p : rows)
        names << p.fields[0];

    QSqlQuery q(db);
    struct Cleanup {
        QSqlDatabase &db;
        ~Cleanup() { QSqlQuery(db).exec(QStringLiteral("DROP TABLE IF EXISTS temp.mq_imported")); }
    } cleanup{db};
    if (!exec(q, QStringLiteral("DROP TABLE IF EXISTS temp.mq_imported"), {}, failure) ||
        !exec(q, QStringLiteral("CREATE TEMP TABLE mq_imported (i INTEGER PRIMARY KEY, gsmc TEXT)"), {}, failure) ||
        // A row without a company repeats nothing.
        !exec(q, QStringLiteral("INSERT INTO temp.mq_imported (i, gsmc) "
                                "SELECT key, value FROM json_each(?) WHERE value <> ''"),
              {QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact))},
              failure) ||
        !exec(q, QStringLiteral("CREATE INDEX temp.mq_imported_gsmc ON mq_imported (gsmc COLLATE NOCASE)"), {}, failure))
        return {};

    // Each search reads to its end, so a customer book that cannot be read to its
    // last row is never taken for one without the name.
    RowReader reader(db);
    // The first pair a statement finds: a workbook row and what it repeats.
    const auto firstPair = [&reader, failure](const QString &sql, int *number, QVariant *second) {
        const bool read = reader.read(sql, {}, [&](const QSqlQuery &found) {
            *number = found.value(0).toInt();
            *second = found.value(1);
        });
        if (!read)
            *failure = reader.error();
        return read;
    };
    int ofBook = -1, later = -1;
    QVariant bookName, earlier;
    // CROSS JOIN keeps the order of the tables, so the indexed one is looked up.
    if (!firstPair(QStringLiteral("SELECT i.i, k.gsmc FROM khb k CROSS JOIN temp.mq_imported i "
                                  "ON i.gsmc = k.gsmc COLLATE NOCASE ORDER BY i.i, k.rowid LIMIT 1"),
                   &ofBook, &bookName) ||
        !firstPair(QStringLiteral("SELECT a.i, b.i FROM temp.mq_imported a CROSS JOIN temp.mq_imported b "
                                  "ON b.gsmc = a.gsmc COLLATE NOCASE AND b.i < a.i ORDER BY a.i, b.i LIMIT 1"),
                   &later, &earlier))
        return {};

    // Names go in with the numbers in one pass, so a "%1" in a name stays as it is.
    auto row = [&rows](int i) { return QString::number(CustomerWorkbook::rowNumber(rows[size_t(i)].row)); };
    auto name = [&rows](int i) { return rows[size_t(i)].fields[0]; };
    // The first row that repeats anything; a row that repeats both the book and an
    // earlier row is the book's, as the earlier row is then already the book's.
    if (later >= 0 && (ofBook < 0 || later < ofBook))
        return QStringLiteral("第%1行的客户“%2”与第%3行的“%4”重复，不能重复导入")
            .arg(row(later), name(later), row(earlier.toInt()), name(earlier.toInt()));
    if (ofBook >= 0)
        return QStringLiteral("第%1行的客户“%2”已存在（客户表中的“%3”），不能重复导入")
            .arg(row(ofBook), name(ofBook), bookName.toString());
    return {};
}

QString insertStatement()
{
    const QStringList &columns = Database::columns(kTable);
    QStringList names, marks;
    for (const QString &c : columns) {
        names << sqlName(c);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(sqlName(kTable), names.join(u", "), marks.join(u", "));
}

} // namespace

int CustomerImport::nextDataRow(const CustomerWorkbook &workbook, int row, QStringList &cells, QString *error)
{
    for (; row < workbook.rowCount(); ++row) {
        int bad = 0;
        if (!workbook.readRow(row, cells, &bad)) {
            if (error)
                *error = unreadableCell(row, bad, cells[bad]);
            return -1;
        }
        if (!CustomerWorkbook::isEmptyRow(cells))
            return row;
    }
    return -1;
}

CustomerImport::Result CustomerImport::run(const CustomerWorkbook &workbook, int fromRow, const QString &programFolder)
{
    Result r;
    auto failed = [&r](const QString &reason) {
        r = Result{};
        r.error = nothingImported(reason);
        return r;
    };
    // What could not be done with the customer book, then the database's own
    // message (naming the file) on the lines after.
    auto failedOn = [&r](const QString &what, const QString &why) {
        r = Result{};
        r.error = nothingImported(what) + QStringLiteral("。\n") + why;
        return r;
    };

    // Read and check everything before anything is written.
    std::vector<PendingRow> rows;
    rows.reserve(std::max(0, workbook.rowCount() - fromRow));
    QStringList cells;
    QString readError;
    for (int row = nextDataRow(workbook, fromRow, cells, &readError); row >= 0;
         row = nextDataRow(workbook, row + 1, cells, &readError)) {
        QStringList fields = ImportedCustomer::fields(cells);
        const ImportedCustomer::OverLong o = ImportedCustomer::firstOverLong(fields);
        if (o.column >= 0)
            return failed(QStringLiteral("第%1行%2列：%3不能大于%4个字")
                              .arg(CustomerWorkbook::rowNumber(row))
                              .arg(CustomerWorkbook::columnLetter(o.column), o.word)
                              .arg(o.limit));
        rows.push_back({row, std::move(fields)});
    }
    if (!readError.isEmpty())
        return failed(readError);

    const QString notStored = QStringLiteral("客户资料无法存入客户表");
    QString error;
    QSqlDatabase db = Database::connection(programFolder, DbFile::Main, &error);
    if (!db.isOpen())
        return failedOn(notStored, error);
    auto why = [&db](const QSqlError &e) { return SqlErrorText::of(e, db.databaseName()); };
    QSqlError searchError;
    const QString duplicate = firstDuplicate(db, rows, &searchError);
    if (!duplicate.isEmpty())
        return failed(duplicate);
    if (searchError.type() != QSqlError::NoError)
        return failedOn(QStringLiteral("无法检查客户名称是否重复"), why(searchError));
    if (!db.transaction())
        return failedOn(notStored, why(db.lastError()));
    {
        QSqlQuery q(db);
        if (!q.prepare(insertStatement())) {
            const QString text = why(q.lastError());
            db.rollback();
            return failedOn(notStored, text);
        }
        for (const PendingRow &p : rows) {
            for (int i = 0; i < p.fields.size(); ++i) {
                // A field without a value (an empty company name) is left unset.
                q.bindValue(i, p.fields[i].isEmpty() ? QVariant() : QVariant(p.fields[i]));
            }
            if (!q.exec()) {
                const QString text = why(q.lastError());
                db.rollback();
                return failedOn(QStringLiteral("第%1行无法存入客户表").arg(CustomerWorkbook::rowNumber(p.row)), text);
            }
            const qint64 id = q.lastInsertId().toLongLong();
            if (r.added++ == 0)
                r.firstRowid = id;
            r.lastRowid = id;
        }
    }
    if (!db.commit()) {
        const QString text = why(db.lastError());
        db.rollback();
        return failedOn(notStored, text);
    }
    r.ok = true;
    return r;
}

} // namespace mq
