#include "records/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "records/databasecheck.h"
#include "records/fileidentity.h"
#include "records/fileupgrade.h"
#include "records/schemanames.h"
#include "records/secondfile.h"
#include "records/sqlerrortext.h"
#include "records/tableset.h"
#include "records/writetransaction.h"

namespace mq {

namespace {

const QString kConnectionPrefix = QStringLiteral("mq:");
const QString kCheckPrefix = QStringLiteral("mq-check:");

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// A failed statement's text for the user, naming the file.
QString failure(const QSqlDatabase &db, const QSqlError &e)
{
    return SqlErrorText::of(e, db.databaseName());
}

bool exec(QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    setError(error, failure(db, q.lastError()));
    return false;
}

QStringList storedColumns(const QSqlDatabase &db, const QString &table)
{
    QStringList cols;
    const QSqlRecord rec = db.record(table);
    for (int i = 0; i < rec.count(); ++i)
        cols << rec.fieldName(i);
    return cols;
}

bool sameColumns(const QStringList &stored, const QStringList &wanted)
{
    if (stored.size() != wanted.size())
        return false;
    for (int i = 0; i < stored.size(); ++i)
        if (stored[i].compare(wanted[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// The file each open connection of the program opened, by connection name.
QHash<QString, FileIdentity> &openedFiles()
{
    static QHash<QString, FileIdentity> files;
    return files;
}

// Opens a connection under the given name; read-only when asked. The file it
// opened is noted: the same file stood under the path just before and just after
// the open, else (a restore renamed another file into place meanwhile) it opens again.
QSqlDatabase openNamed(const QString &name, const QString &filePath, bool readOnly, QString *error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(filePath);
    db.setConnectOptions(Database::connectOptions(readOnly));
    FileIdentity opened;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const FileIdentity before = FileIdentity::of(filePath);
        if (!db.open()) {
            setError(error, SqlErrorText::of(db.lastError(), filePath));
            return db;
        }
        opened = FileIdentity::of(filePath);
        if (before == opened || attempt == 2)
            break;
        db.close();
    }
    openedFiles().insert(name, opened);
    // One file is the whole database: no write-ahead log beside it.
    if (!readOnly)
        exec(db, QStringLiteral("PRAGMA journal_mode=DELETE"), nullptr);
    // Room for a whole customer book of ordinary size in memory (KiB).
    exec(db, QStringLiteral("PRAGMA cache_size=-32768"), nullptr);
    return db;
}

bool createSchemaFor(QSqlDatabase &db, DbFile file, QString *error)
{
    // The tables of ours the file lacks; false when its names cannot be read or a
    // name of ours is taken by something else.
    QList<const TableDef *> missing;
    const auto findMissing = [&] {
        missing.clear();
        SchemaNames names;
        if (!names.read(db)) {
            setError(error, failure(db, names.error()));
            return false;
        }
        // A view or an index where a table of ours belongs: its rows are not the
        // table's, and the table cannot be made beside it.
        if (const QString misplaced = names.misplaced(file); !misplaced.isEmpty()) {
            setError(error, SchemaNames::message(db.databaseName(), misplaced));
            return false;
        }
        for (const TableDef &t : TableSet::all())
            if (t.inFile(file) && !names.hasTable(t.name))
                missing << &t;
        return true;
    };
    if (!findMissing())
        return false;
    if (missing.isEmpty())
        return true;

    // Looked at again under the write lock: a second copy starting at the same
    // moment finds the tables (and their first rows) made, and makes none again.
    WriteTransaction transaction(db);
    if (!transaction.begin()) {
        setError(error, failure(db, transaction.error()));
        return false;
    }
    if (!findMissing())
        return false;
    for (const TableDef *t : missing) {
        QStringList defs;
        for (const QString &c : t->columns)
            defs << sqlName(c) + QStringLiteral(" TEXT");
        if (!exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(sqlName(t->name), defs.join(u", ")),
                  error))
            return false;
        QStringList cols, marks;
        for (const QString &c : t->columns) {
            cols << sqlName(c);
            marks << QStringLiteral("?");
        }
        QSqlQuery ins(db);
        if (!ins.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(sqlName(t->name), cols.join(u", "), marks.join(u", ")))) {
            setError(error, failure(db, ins.lastError()));
            return false;
        }
        for (const QStringList &row : t->firstRows) {
            for (int i = 0; i < t->columns.size(); ++i)
                ins.bindValue(i, i < row.size() ? QVariant(row[i]) : QVariant());
            if (!ins.exec()) {
                setError(error, failure(db, ins.lastError()));
                return false;
            }
        }
    }
    if (!transaction.commit()) {
        setError(error, failure(db, transaction.error()));
        return false;
    }
    return true;
}

// Creates a missing file through a short-lived read-write connection (used for
// the read-only second file).
bool prepareFile(const QString &filePath, DbFile file, QString *error)
{
    const QString name = kCheckPrefix + QStringLiteral("create:") + filePath;
    bool ok = false;
    {
        QSqlDatabase db = openNamed(name, filePath, false, error);
        if (db.isOpen()) {
            ok = createSchemaFor(db, file, error);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    openedFiles().remove(name);
    return ok;
}

// No file, or an empty one: a new one may be made in its place.
bool isMissing(const QString &filePath)
{
    const QFileInfo info(filePath);
    return !info.exists() || (info.isFile() && info.size() == 0);
}

} // namespace

QString Database::fileName(DbFile f)
{
    return QString::fromLatin1(f == DbFile::Main ? kMainFileName : kSecondFileName);
}

QString Database::path(const QString &programFolder, DbFile f)
{
    return QDir(programFolder).absoluteFilePath(fileName(f));
}

QSqlDatabase Database::connection(const QString &programFolder, DbFile f, QString *error)
{
    const QString filePath = QDir::cleanPath(path(programFolder, f));
    const QString name = kConnectionPrefix + filePath;
    if (QSqlDatabase::contains(name)) {
        {
            QSqlDatabase open = QSqlDatabase::database(name, false);
            // A file put in its place (a restore, by this or another copy of the
            // program) is opened instead: nothing is read from or written into
            // the file it replaced.
            if (open.isOpen() && !isReplaced(open))
                return open;
            open.close();
        }
        QSqlDatabase::removeDatabase(name);
        openedFiles().remove(name);
    }

    const bool readOnly = f == DbFile::Second;
    if (readOnly) {
        // Only a missing second file is made; one that is not this program's sound
        // database is left as it is and not opened.
        if (isMissing(filePath)) {
            if (!prepareFile(filePath, f, error))
                return {};
        } else if (const QString reason = SecondFile::problem(programFolder); !reason.isEmpty()) {
            setError(error, SecondFile::unreadable(programFolder, reason));
            return {};
        }
    }

    QSqlDatabase db = openNamed(name, filePath, readOnly, error);
    if (!db.isOpen() || readOnly)
        return db;
    if (!createSchemaFor(db, f, error)) {
        db.close();
        return db;
    }
    // A file of an earlier version is brought up to date. One that cannot be now
    // (read-only, held by another program) is used as it stands and tried again
    // at its next opening.
    QString notUpgraded;
    if (!FileUpgrade::run(db, &notUpgraded))
        qWarning("%s", qPrintable(notUpgraded));
    return db;
}

QString Database::connectOptions(bool readOnly)
{
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    return options;
}

void Database::closeAll()
{
    const QStringList names = QSqlDatabase::connectionNames();
    for (const QString &name : names) {
        if (!name.startsWith(kConnectionPrefix) && !name.startsWith(kCheckPrefix))
            continue;
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        openedFiles().remove(name);
    }
}

bool Database::isReplaced(const QSqlDatabase &db)
{
    const auto it = openedFiles().constFind(db.connectionName());
    return it != openedFiles().cend() && db.isOpen() && FileIdentity::of(db.databaseName()) != *it;
}

FileIdentity Database::openedFile(const QSqlDatabase &db)
{
    return openedFiles().value(db.connectionName());
}

bool Database::createSchema(QSqlDatabase &db, QString *error)
{
    return createSchemaFor(db, DbFile::Main, error);
}

bool Database::isProgramDatabase(const QString &filePath, QString *reason)
{
    QFile file(filePath);
    if (!file.exists()) {
        setError(reason, QStringLiteral("找不到文件 %1").arg(QDir::toNativeSeparators(filePath)));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(reason, QStringLiteral("无法读取文件 %1").arg(QDir::toNativeSeparators(filePath)));
        return false;
    }
    file.close();
    const QString notOurs = QStringLiteral("不是本程序的数据库文件");
    if (!DatabaseCheck::hasSqliteHeader(filePath)) {
        setError(reason, notOurs);
        return false;
    }
    bool ok = true;
    const bool opened = DatabaseCheck::inspect(filePath, [&](QSqlDatabase &db) {
        SchemaNames names;
        if (!names.read(db)) {
            setError(reason, notOurs);
            ok = false;
            return;
        }
        for (const TableDef &t : TableSet::all()) {
            if (!t.required)
                continue;
            if (!names.hasTable(t.name)) {
                setError(reason, QStringLiteral("缺少数据表 %1").arg(t.name));
                ok = false;
                return;
            }
            const QStringList stored = storedColumns(db, t.name);
            if (!sameColumns(stored, t.columns)) {
                QStringList missing;
                for (const QString &c : t.columns)
                    if (!stored.contains(c, Qt::CaseInsensitive))
                        missing << c;
                // Columns it lacks are named; other differences (order, columns more) are not ours either.
                setError(reason, missing.isEmpty() ? QStringLiteral("数据表 %1 的字段不符").arg(t.name)
                                                   : SqlErrorText::lacksColumns(t.name, missing));
                ok = false;
                return;
            }
        }
    });
    if (!opened)
        setError(reason, notOurs);
    return opened && ok;
}

const QStringList &Database::tables()
{
    return TableSet::names();
}

const QStringList &Database::columns(const QString &table)
{
    return TableSet::columns(table);
}

} // namespace mq
