#include "records/secondfile.h"

#include <QDir>
#include <QSqlQuery>

#include "records/database.h"
#include "records/databasecheck.h"
#include "records/rowreader.h"
#include "records/tableset.h"

namespace mq {

namespace {

QString nativePath(const QString &programFolder)
{
    return QDir::toNativeSeparators(Database::path(programFolder, DbFile::Second));
}

// What a table holds, as the user knows it.
QString tableCaption(const QString &table)
{
    if (table == QLatin1String("khb"))
        return QStringLiteral("客户资料（数据表 khb）");
    if (table == QLatin1String("bssz"))
        return QStringLiteral("发件人资料（数据表 bssz）");
    if (table == QLatin1String("dytj"))
        return QStringLiteral("打印调整（数据表 dytj）");
    return QStringLiteral("数据表 %1").arg(table);
}

} // namespace

QString SecondFile::problem(const QString &programFolder)
{
    const QString path = Database::path(programFolder, DbFile::Second);
    const DatabaseCheck::Result r = DatabaseCheck::examine(path, DbFile::Second, DatabaseCheck::Depth::Quick);
    switch (r.condition) {
    case DatabaseCheck::Condition::Missing:
        return {};
    case DatabaseCheck::Condition::Sound:
    case DatabaseCheck::Condition::LacksColumns: {
        // Every table this program reads must be there, with its columns in their order.
        QString reason;
        return Database::isProgramDatabase(path, &reason) ? r.reason : reason;
    }
    case DatabaseCheck::Condition::Unreadable:
    case DatabaseCheck::Condition::NotDatabase:
    case DatabaseCheck::Condition::Foreign:
    case DatabaseCheck::Condition::NotOurTable:
    case DatabaseCheck::Condition::Damaged:
        break;
    }
    return r.reason;
}

QString SecondFile::unreadable(const QString &programFolder, const QString &reason)
{
    return QStringLiteral("无法读取数据库文件 %1（%2）。\n这个窗口不使用其中的任何资料，程序也不会改动这个文件。")
        .arg(nativePath(programFolder), reason);
}

QString SecondFile::openMessage(const QString &programFolder, const QStringList &tables)
{
    QString error;
    QSqlDatabase db = Database::connection(programFolder, DbFile::Second, &error);
    if (!db.isOpen())
        return error; // the connection has said why, naming the file
    QStringList empty;
    RowReader reader(db);
    for (const QString &table : tables) {
        bool holdsRows = false;
        if (!reader.read(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(sqlName(table)), {},
                         [&holdsRows](const QSqlQuery &q) { holdsRows = q.value(0).toBool(); }))
            return unreadable(programFolder, QStringLiteral("数据表 %1 无法读取").arg(table));
        if (!holdsRows)
            empty << tableCaption(table);
    }
    if (empty.isEmpty())
        return {};
    return QStringLiteral("数据库文件 %1 中的%2是空的。")
        .arg(nativePath(programFolder), empty.join(QStringLiteral("和")));
}

} // namespace mq
