#pragma once
#include <QSqlDatabase>
#include "records/fileidentity.h"
#include <QString>
#include <QStringList>

namespace mq {

// The two database files of the program folder, kept as SQLite files under
// their historical names. The main one is read and written; the second is
// opened read-only. A missing file is created with every table and the first
// rows a new installation needs.
enum class DbFile { Main, Second };

class Database {
public:
    static constexpr const char *kMainFileName = "vesksjk.mdb";
    static constexpr const char *kSecondFileName = "tolmsjk.mdb";
    // How long a statement waits for a file another program holds before it fails
    // (and the user is told, see SqlErrorText).
    static constexpr int kBusyTimeoutMs = 1000;

    static QString fileName(DbFile f);
    static QString path(const QString &programFolder, DbFile f);

    // The connection for that file, opened (and created when missing) on first use,
    // and opened again when the file was replaced since (isReplaced).
    // Returns an invalid/closed database and sets *error when it cannot be opened.
    // The second file is opened only when it is this program's sound database
    // (SecondFile::problem); an existing second file is never written.
    static QSqlDatabase connection(const QString &programFolder, DbFile f, QString *error = nullptr);

    // The connect options of every connection the program opens to its files.
    static QString connectOptions(bool readOnly);

    // Closes every connection of the program (before the main file is replaced).
    static void closeAll();

    // True when another file now stands under the path a connection of the
    // program opened (a restore put it there): what the connection would write
    // goes into the replaced file and is lost. connection() then opens the new
    // file; WriteTransaction refuses to write through the old one.
    static bool isReplaced(const QSqlDatabase &db);
    // The file a connection of the program opened (empty for other connections).
    static FileIdentity openedFile(const QSqlDatabase &db);

    // Creates the tables and first rows of a new installation in an open database
    // where they are missing.
    static bool createSchema(QSqlDatabase &db, QString *error = nullptr);

    // True when the file is an SQLite database holding every table of this program.
    static bool isProgramDatabase(const QString &filePath, QString *reason = nullptr);

    // The tables and their columns in stored order.
    static const QStringList &tables();
    static const QStringList &columns(const QString &table);
};

} // namespace mq
