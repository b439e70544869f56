#include "records/replacementlock.h"

#include "records/database.h"
#include "records/sqlerrortext.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <utility>

namespace mq {

ReplacementLock::ReplacementLock(QString filePath, Mode mode)
    : path_(std::move(filePath)), mode_(mode), name_(QStringLiteral("mq-replace:") + path_)
{
}

ReplacementLock::~ReplacementLock()
{
    release();
}

bool ReplacementLock::take(QString *error)
{
    if (!QFileInfo::exists(path_))
        return true;
    QSqlError why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path_);
        db.setConnectOptions(Database::connectOptions(false));
        if (!db.open()) {
            why = db.lastError();
        } else {
            QSqlQuery q(db);
            const bool held = mode_ == Mode::Replace
                                  ? q.exec(QStringLiteral("BEGIN EXCLUSIVE"))
                                  : q.exec(QStringLiteral("BEGIN")) &&
                                        q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next();
            if (held)
                return true;
            why = q.lastError();
        }
    }
    release();
    if (error)
        *error = SqlErrorText::of(why, path_);
    return false;
}

void ReplacementLock::release()
{
    if (!QSqlDatabase::contains(name_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen()) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name_);
}

} // namespace mq
