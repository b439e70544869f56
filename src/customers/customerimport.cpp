#include "customers/customerimport.h"

#include "records/database.h"
#include "records/tableset.h"
#include "customers/customerworkbook.h"
#include "customers/importedcustomer.h"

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

QString unreadableCell(int row, int column)
{
    return QStringLiteral("第%1行%2列无法读取")
        .arg(CustomerWorkbook::rowNumber(row))
        .arg(CustomerWorkbook::columnLetter(column));
}

struct PendingRow {
    int row;
    QStringList fields;
};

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
                *error = unreadableCell(row, bad);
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

    QString error;
    QSqlDatabase db = Database::connection(programFolder, DbFile::Main, &error);
    if (!db.isOpen())
        return failed(error);
    if (!db.transaction())
        return failed(db.lastError().text());
    {
        QSqlQuery q(db);
        if (!q.prepare(insertStatement())) {
            const QString why = q.lastError().text();
            db.rollback();
            return failed(why);
        }
        for (const PendingRow &p : rows) {
            for (int i = 0; i < p.fields.size(); ++i) {
                // A field without a value (an empty company name) is left unset.
                q.bindValue(i, p.fields[i].isEmpty() ? QVariant() : QVariant(p.fields[i]));
            }
            if (!q.exec()) {
                const QString why = q.lastError().text();
                db.rollback();
                return failed(QStringLiteral("第%1行无法存入客户表（%2）").arg(CustomerWorkbook::rowNumber(p.row)).arg(why));
            }
            const qint64 id = q.lastInsertId().toLongLong();
            if (r.added++ == 0)
                r.firstRowid = id;
            r.lastRowid = id;
        }
    }
    if (!db.commit()) {
        const QString why = db.lastError().text();
        db.rollback();
        return failed(why);
    }
    r.ok = true;
    return r;
}

} // namespace mq
