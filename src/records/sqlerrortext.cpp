#include "records/sqlerrortext.h"

#include <QDir>

namespace mq {

namespace {

// SQLite's primary result codes (the low byte of an extended one).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;

} // namespace

bool SqlErrorText::isBusy(const QSqlError &error)
{
    if (error.type() == QSqlError::NoError)
        return false;
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    if (number && (code == kSqliteBusy || code == kSqliteLocked))
        return true;
    // A commit or a transaction start reports the statement's text under its own code.
    const QString text = error.databaseText();
    return text.contains(QLatin1String("database is locked"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("database table is locked"), Qt::CaseInsensitive);
}

QString SqlErrorText::busy(const QString &filePath)
{
    return QStringLiteral("数据库文件 %1 正被其他程序使用，请稍后再试。").arg(QDir::toNativeSeparators(filePath));
}

QString SqlErrorText::of(const QSqlError &error, const QString &filePath)
{
    return isBusy(error) ? busy(filePath) : error.text();
}

} // namespace mq
