#include "records/schemanames.h"

#include <QDir>

#include "records/rowreader.h"
#include "records/tableset.h"

namespace mq {

namespace {

// What a schema entry is, as the user is told it.
QString kindCaption(const QString &type)
{
    if (type == QLatin1String("view"))
        return QStringLiteral("是一个视图");
    if (type == QLatin1String("index"))
        return QStringLiteral("是一个索引");
    return QStringLiteral("类型为 %1").arg(type);
}

} // namespace

bool SchemaNames::read(const QSqlDatabase &db)
{
    tables_.clear();
    others_.clear();
    RowReader reader(db);
    // Triggers have names of their own: one never stands in a table's place.
    const bool ok = reader.read(QStringLiteral("SELECT name, type FROM sqlite_master "
                                               "WHERE type IN ('table', 'view', 'index') ORDER BY rowid"),
                                {}, [this](const QSqlQuery &q) {
                                    const QString name = q.value(0).toString();
                                    const QString type = q.value(1).toString();
                                    if (type != QLatin1String("table"))
                                        others_.insert(name.toLower(), type);
                                    else if (!name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
                                        tables_ << name;
                                });
    error_ = reader.error();
    if (!ok) {
        tables_.clear();
        others_.clear();
    }
    return ok;
}

bool SchemaNames::hasTable(const QString &name) const
{
    return tables_.contains(name, Qt::CaseInsensitive);
}

QString SchemaNames::misplaced(DbFile file) const
{
    for (const TableDef &t : TableSet::all()) {
        if (!t.inFile(file) || hasTable(t.name))
            continue;
        const auto it = others_.constFind(t.name.toLower());
        if (it != others_.constEnd())
            return QStringLiteral("%1 不是本程序的数据表（%2）").arg(t.name, kindCaption(*it));
    }
    return {};
}

QString SchemaNames::message(const QString &filePath, const QString &misplaced)
{
    return QStringLiteral("数据库文件 %1 中的 %2。可以用“数据恢复”从备份文件恢复数据。")
        .arg(QDir::toNativeSeparators(filePath), misplaced);
}

} // namespace mq
