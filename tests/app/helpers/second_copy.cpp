// Another copy of the program on the same program folder, driven line by line
// through its standard input; one answer line per command on its standard output.
//
//   names         the customer list read again, as a window's refresh does: "ok 甲|乙"
//   shown         the customer list as it was last read, its rows' fields read now, as
//                 an open window's grid shows them: "ok 甲|乙" / "error <why>" (a read
//                 failure the window tells)
//   fresh         the customer list of a window opened now: "ok 甲|乙"
//   churn <ms>    commits for that long, each commit giving every customer's
//                 remark (bzh) the commit's number: "ok <commits>" / "error <why>"
//   edit <name>   the first customer of the list as last read renamed: "ok" / "error <why>"
//   add <name>    a new customer: "ok" / "error <why>"
//   hold <begin>  another program's write: a connection of its own (not the
//                 program's) runs <begin> ("BEGIN IMMEDIATE") and adds "另一程序的客户"
//   commit        that write committed: "ok" / "error <why>"
//   quit
#include "records/database.h"
#include "records/view.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

using namespace mq;

namespace {

void answer(const QString &line)
{
    std::cout << line.toStdString() << std::endl;
}

QString outcome(bool ok, const QString &why)
{
    return ok ? QStringLiteral("ok") : QStringLiteral("error ") + why;
}

QString names(const View &v)
{
    QStringList out;
    const int c = v.columnIndex(QStringLiteral("gsmc"));
    for (int r = 0; r < v.recordCount(); ++r)
        out << v.rowField(r, c);
    return out.join(u'|');
}

const QString kOther = QStringLiteral("another-program");

// Commits for `ms` milliseconds through the program's own connection, each commit
// rewriting every customer's remark with its number; a commit refused because the
// file is busy (a backup reading it) is tried again.
QString churn(const QString &folder, int ms)
{
    QSqlDatabase db = Database::connection(folder, DbFile::Main);
    QElapsedTimer clock;
    clock.start();
    int commits = 0;
    while (clock.elapsed() < ms) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            continue;
        q.prepare(QStringLiteral("UPDATE khb SET bzh = ?"));
        q.addBindValue(QStringLiteral("%1").arg(commits + 1, 1000, 10, QLatin1Char('0')));
        if (!q.exec() || !q.exec(QStringLiteral("COMMIT"))) {
            const QString why = q.lastError().text();
            q.exec(QStringLiteral("ROLLBACK"));
            return QStringLiteral("error ") + why;
        }
        ++commits;
    }
    return QStringLiteral("ok %1").arg(commits);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    View customers(folder, DbFile::Main, QStringLiteral("khb"));
    answer(QStringLiteral("ready ") + names(customers));

    std::string raw;
    while (std::getline(std::cin, raw)) {
        const QString line = QString::fromStdString(raw).trimmed();
        const QString command = line.section(u' ', 0, 0);
        const QString arg = line.section(u' ', 1);
        if (command == QLatin1String("names")) {
            answer(customers.refresh() ? QStringLiteral("ok ") + names(customers)
                                       : QStringLiteral("error ") + customers.errorString());
        } else if (command == QLatin1String("shown")) {
            const QString listed = names(customers);
            const QString failure = customers.takeReadFailure();
            answer(failure.isEmpty() ? QStringLiteral("ok ") + listed : QStringLiteral("error ") + failure);
        } else if (command == QLatin1String("fresh")) {
            const View opened(folder, DbFile::Main, QStringLiteral("khb"));
            answer(QStringLiteral("ok ") + names(opened));
        } else if (command == QLatin1String("churn")) {
            answer(churn(folder, arg.toInt()));
        } else if (command == QLatin1String("edit")) {
            customers.moveFirst();
            customers.setField(QStringLiteral("gsmc"), arg);
            const bool ok = customers.update();
            answer(outcome(ok, customers.errorString()));
        } else if (command == QLatin1String("add")) {
            customers.addNew();
            customers.setField(QStringLiteral("gsmc"), arg);
            const bool ok = customers.update();
            answer(outcome(ok, customers.errorString()));
        } else if (command == QLatin1String("hold")) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kOther);
            db.setDatabaseName(Database::path(folder, DbFile::Main));
            if (!db.open()) {
                answer(outcome(false, db.lastError().text()));
                continue;
            }
            QSqlQuery q(db);
            const bool ok = q.exec(arg) &&
                            q.exec(QStringLiteral("INSERT INTO khb (gsmc) VALUES ('另一程序的客户')"));
            answer(outcome(ok, q.lastError().text()));
        } else if (command == QLatin1String("commit")) {
            QSqlQuery q(QSqlDatabase::database(kOther, false));
            const bool ok = q.exec(QStringLiteral("COMMIT"));
            answer(outcome(ok, q.lastError().text()));
        } else if (command == QLatin1String("quit")) {
            break;
        } else {
            answer(QStringLiteral("error unknown command"));
        }
    }
    Database::closeAll();
    if (QSqlDatabase::contains(kOther)) {
        QSqlDatabase::database(kOther, false).close();
        QSqlDatabase::removeDatabase(kOther);
    }
    return 0;
}
