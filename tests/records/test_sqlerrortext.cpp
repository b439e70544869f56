/*
 * Feeds hand-built QSqlError values to SqlErrorText and checks the cause, the busy answer and the
 * whole sentence shown to the user. The rows of a data table drive a single check, so another kind
 * of failure needs just another row. The last test takes the other way in: it lets a real open
 * fail and reads the sentence from the error argument of Database::connection. The temporary
 * folder exists throughout, but the file named in the table's sentences is never created.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "records/database.h"
#include "records/sqlerrortext.h"

using namespace mq;

using Cause = SqlErrorText::Cause;

// Every failure of a statement reaches the user as one plain Chinese sentence
// naming the file; SQLite's own words only ever follow on a detail line.
class TestSqlErrorText : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString file() const { return dir_.filePath("vesksjk.mdb"); }

private slots:
    // The answers as the SQLite driver gives them: an extended or primary result
    // code, and SQLite's text; a transaction's begin and commit come without a code.
    void causeAndMessage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        // The error type travels as a plain int and is cast back to QSqlError::ErrorType when the
        // error is built.
        QTest::addColumn<int>("type");
        QTest::addColumn<Cause>("cause");
        QTest::addColumn<QString>("message"); // %1: the file

        const int statement = QSqlError::StatementError;
        const int transaction = QSqlError::TransactionError;
        const QString busy = "数据库文件 %1 正被其他程序使用，请稍后再试。";
        // An extended SQLite code holds its primary code in the low byte: 261 = 256 + 5 and 517 =
        // 2 * 256 + 5, so both must count as 5, busy. Code 6 is the separate "locked" code and
        // gets the same answer.
        for (const char *code : {"5", "6", "261", "517"})
            QTest::addRow("busy, code %s", code) << code << "database is locked" << statement << Cause::Busy << busy;
        // With an empty code the text alone has to give the cause.
        QTest::newRow("busy at commit, no code")
            << "" << "database is locked" << transaction << Cause::Busy << busy;
        QTest::newRow("table locked at begin, no code")
            << "" << "database table is locked" << transaction << Cause::Busy << busy;

        const QString full = "数据库文件 %1 所在的磁盘已满，请腾出磁盘空间后再试。";
        QTest::newRow("disk full") << "13" << "database or disk is full" << statement << Cause::Full << full;
        QTest::newRow("disk full at commit, no code")
            << "" << "database or disk is full" << transaction << Cause::Full << full;

        // The folder is writable here, so the plain reason stands in the brackets.
        const QString readOnly = "数据库文件 %1 不能写入（文件或它所在的文件夹是只读的）。";
        QTest::newRow("read-only") << "8" << "attempt to write a readonly database" << statement << Cause::ReadOnly
                                   << readOnly;
        // 1544 = 6 * 256 + 8, an extended form of code 8, so cause and sentence equal those of the
        // row above.
        QTest::newRow("read-only folder") << "1544" << "attempt to write a readonly database" << statement
                                          << Cause::ReadOnly << readOnly;
        QTest::newRow("read-only at commit, no code")
            << "" << "attempt to write a readonly database" << transaction << Cause::ReadOnly << readOnly;

        // The schema prefix "main." must not reach the user: the sentence names just the table.
        QTest::newRow("missing table") << "1" << "no such table: main.tytolmb" << statement << Cause::MissingTable
                                       << "数据库文件 %1 中没有数据表 tytolmb，这个文件可能来自旧版本或其他程序。";
        // Code 1 is SQLite's general error, shared by missing tables, missing columns and syntax
        // errors, so the wording has to tell them apart.
        QTest::newRow("missing column of a named table")
            << "1" << "table khb has no column named dhqh" << statement << Cause::MissingColumn
            << "数据库文件 %1 中的数据表 khb 缺少字段 dhqh，这个文件可能来自旧版本或其他程序。";
        // The "k" in k.dhqh is the qualifier used in the query, not necessarily a table's name, so
        // the sentence drops it and names no table.
        QTest::newRow("missing column of a query")
            << "1" << "no such column: k.dhqh" << statement << Cause::MissingColumn
            << "数据库文件 %1 中的数据表缺少字段 dhqh，这个文件可能来自旧版本或其他程序。";

        // From here on the expected message carries a second line with SQLite's text and the code;
        // the causes above are explained fully by their sentence and have none.
        const QString damaged = "数据库文件 %1 已损坏，或不是数据库文件。可以用“数据恢复”从备份文件恢复数据。";
        QTest::newRow("damaged") << "11" << "database disk image is malformed" << statement << Cause::Damaged
                                 << damaged + "\n（详细信息：database disk image is malformed；错误代码 11）";
        QTest::newRow("not a database") << "26" << "file is not a database" << statement << Cause::Damaged
                                        << damaged + "\n（详细信息：file is not a database；错误代码 26）";
        // 266 = 256 + 10. The cause follows the low byte, while the detail line shows the full
        // code as it came.
        QTest::newRow("read error") << "266" << "disk I/O error" << statement << Cause::InputOutput
                                    << "读写数据库文件 %1 时出错，可能是磁盘或文件系统出了故障。\n"
                                       "（详细信息：disk I/O error；错误代码 266）";
        QTest::newRow("cannot open") << "14" << "unable to open database file" << int(QSqlError::ConnectionError)
                                     << Cause::CannotOpen
                                     << "无法打开数据库文件 %1（文件或它所在的文件夹不能访问）。\n"
                                        "（详细信息：unable to open database file；错误代码 14）";
        // 1811 = 7 * 256 + 19, and 19 is SQLite's constraint code. The text "refused" comes from
        // the trigger and gives no hint, so here the code must decide.
        QTest::newRow("refused by a trigger") << "1811" << "refused" << statement << Cause::Constraint
                                              << "数据库文件 %1 不接受这项修改：数据不符合文件中数据表的约束条件。\n"
                                                 "（详细信息：refused；错误代码 1811）";
        // The reverse case: no code, so the text decides, and the detail line leaves out the error
        // code part altogether.
        QTest::newRow("unique, no code") << "" << "UNIQUE constraint failed: khb.gsmc" << transaction
                                         << Cause::Constraint
                                         << "数据库文件 %1 不接受这项修改：数据不符合文件中数据表的约束条件。\n"
                                            "（详细信息：UNIQUE constraint failed: khb.gsmc）";
        // Code 1 with a text that names neither a missing table nor a missing column falls through
        // to the general sentence.
        QTest::newRow("anything else") << "1" << "near \"x\": syntax error" << statement << Cause::Other
                                       << "数据库文件 %1 的操作未能完成。\n（详细信息：near \"x\": syntax error；错误代码 1）";
        QTest::newRow("no error") << "" << "" << int(QSqlError::NoError) << Cause::None << "";
    }
    void causeAndMessage()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(Cause, cause);
        QFETCH(QString, message);
        // The first argument is the driver's own text. It appears in none of the expected
        // messages, so a sentence that let it through would fail the comparison.
        const QSqlError error(QStringLiteral("Unable to fetch row"), text, QSqlError::ErrorType(type), code);
        QCOMPARE(SqlErrorText::cause(error), cause);
        QCOMPARE(SqlErrorText::isBusy(error), cause == Cause::Busy);
        QCOMPARE(SqlErrorText::of(error, file()), message.arg(QDir::toNativeSeparators(file())));
    }

    // The reason in the brackets of a file that cannot be written or opened is
    // the one the program finds on the disk: here a folder that is not there.
    void openingInAMissingFolderNamesTheFolder()
    {
        const QString folder = dir_.filePath("gone");
        QString error;
        QVERIFY(!Database::connection(folder, DbFile::Main, &error).isOpen());
        QCOMPARE(error, QStringLiteral("无法打开数据库文件 %1（文件夹 %2 不存在）。\n"
                                       "（详细信息：unable to open database file；错误代码 14）")
                            .arg(QDir::toNativeSeparators(Database::path(folder, DbFile::Main)),
                                 QDir::toNativeSeparators(folder)));
        // Connections live in a process-wide list, so they are dropped before the temporary folder
        // goes.
        Database::closeAll();
    }
};

QTEST_GUILESS_MAIN(TestSqlErrorText)
#include "test_sqlerrortext.moc"
