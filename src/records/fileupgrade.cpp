#include "records/fileupgrade.h"

#include <QSqlError>
#include <QSqlQuery>
#include <map>

#include "records/sqlerrortext.h"
#include "records/writetransaction.h"

namespace mq {

namespace {

std::map<int, FileUpgrade::Step> &steps()
{
    static std::map<int, FileUpgrade::Step> all;
    return all;
}

int latest()
{
    return steps().empty() ? 0 : steps().rbegin()->first;
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

void FileUpgrade::add(int number, Step step)
{
    steps()[number] = std::move(step);
}

void FileUpgrade::clear()
{
    steps().clear();
}

int FileUpgrade::fileVersion(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

bool FileUpgrade::run(QSqlDatabase &db, QString *error)
{
    const int target = latest();
    // Read without the write lock first: a file that had every step is not locked.
    if (fileVersion(db) >= target)
        return true;
    WriteTransaction transaction(db);
    if (!transaction.begin())
        return fail(error, SqlErrorText::of(transaction.error(), db.databaseName()));
    // Read again under the lock: a second copy of the program may have run them meanwhile.
    const int had = fileVersion(db);
    if (had >= target)
        return true;
    for (auto it = steps().upper_bound(had); it != steps().end(); ++it)
        if (!it->second(db, error))
            return false;
    // A pragma takes no bound value; the number is the program's own.
    QSqlQuery mark(db);
    if (!mark.exec(QStringLiteral("PRAGMA user_version = %1").arg(target)))
        return fail(error, SqlErrorText::of(mark.lastError(), db.databaseName()));
    if (!transaction.commit())
        return fail(error, SqlErrorText::of(transaction.error(), db.databaseName()));
    return true;
}

} // namespace mq
