#include "customers/initialsupgrade.h"

#include <QList>
#include <QPair>
#include <QSqlError>
#include <QSqlQuery>

#include "customers/pinyin.h"
#include "records/fileupgrade.h"
#include "records/rowreader.h"
#include "records/sqlerrortext.h"

namespace mq {

void InitialsUpgrade::add()
{
    FileUpgrade::add(kNumber, &InitialsUpgrade::recompute);
}

bool InitialsUpgrade::recompute(QSqlDatabase &db, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The rows whose stored initials differ from the company's, with their new ones.
    QList<QPair<qint64, QString>> changed;
    RowReader reader(db);
    const bool read = reader.read(QStringLiteral("SELECT rowid, gsmc, gsmczmjc FROM khb WHERE gsmc IS NOT NULL"), {},
                                  [&](const QSqlQuery &q) {
                                      const QString initials = companyInitials(q.value(1).toString());
                                      if (initials != q.value(2).toString())
                                          changed.append({q.value(0).toLongLong(), initials});
                                  });
    if (!read)
        return fail(reader.message());
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral("UPDATE khb SET gsmczmjc = ? WHERE rowid = ?")))
        return fail(SqlErrorText::of(update.lastError(), db.databaseName()));
    for (const auto &[rowid, initials] : changed) {
        update.bindValue(0, initials);
        update.bindValue(1, rowid);
        if (!update.exec())
            return fail(SqlErrorText::of(update.lastError(), db.databaseName()));
    }
    return true;
}

} // namespace mq
