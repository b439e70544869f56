#pragma once
#include <QSqlError>
#include <QString>
#include <QStringList>

namespace mq {

// What the user is told when a statement on a database file fails: one plain
// Chinese sentence that names the file and says what to do. The driver's own
// words never stand in the sentence; where they add something the sentence does
// not say, they follow on a line of their own: "（详细信息：…）".
//
// The cause is read from SQLite's result code (extended codes included). A
// transaction's begin or commit comes back from the driver without its code,
// only with SQLite's fixed text for it; that text is read then. SQLite tells a
// write stopped by the file-size limit (ulimit -f) as a full disk or an I/O
// error; the file standing at the limit names it as such.
class SqlErrorText {
public:
    enum class Cause {
        None,
        Busy,          // another connection holds the file (after waiting Database::kBusyTimeoutMs)
        Full,          // the disk is full
        ReadOnly,      // the file, or its folder, cannot be written
        MissingTable,  // a table the statement names is not in the file
        MissingColumn, // a column the statement names is not in its table
        Damaged,       // the file is damaged or is no database at all
        InputOutput,   // the disk or file system failed to read or write
        CannotOpen,    // the file cannot be opened (or its journal created)
        Constraint,    // the file refused the change (a constraint or trigger)
        Replaced,      // another file was put in its place (a restore) after it was opened
        Other
    };

    static Cause cause(const QSqlError &error);

    // True when the statement failed because another connection holds the file.
    static bool isBusy(const QSqlError &error);

    // The message for `error` on the file at `filePath`: the sentence, then the
    // detail line where there is one.
    static QString of(const QSqlError &error, const QString &filePath);

    static QString busy(const QString &filePath);
    // The file was replaced (a restore) after the connection or the rows were read:
    // nothing was written.
    static QString replaced(const QString &filePath);
    // The same for a list whose rows were read before the file was replaced: its
    // rows are not read on from the file there now.
    static QString replacedRows(const QString &filePath);
    // The error of a write refused because the file was replaced: SQLite's own
    // code for a database file moved since it was opened.
    static QSqlError replacedError();
    // The file cannot be written: "数据库文件 … 不能写入（why）。", with why a
    // read-only disk, else from DatabaseCheck::writeProblem, or a plain reason
    // when that finds none.
    static QString notWritable(const QString &filePath);

    // "数据表 khb 缺少字段 dhqh、dh": a table that lacks columns the program uses.
    static QString lacksColumns(const QString &table, const QStringList &columns);
};

} // namespace mq
