// Another copy of the program on the same program folder, driven line by line
// through its standard input; one answer line per command on its standard output.
//
//   names         the customer list read again, as a window's refresh does: "ok 甲|乙"
//   edit <name>   the first customer of the list as last read renamed: "ok" / "error <why>"
//   add <name>    a new customer: "ok" / "error <why>"
//   hold <begin>  another program's write: a connection of its own (not the
//                 program's) runs <begin> ("BEGIN IMMEDIATE") and adds "另一程序的客户"
//   commit        that write committed: "ok" / "error <why>"
//   quit
#include "records/database.h"
#include "records/view.h"

#include <QCoreApplication>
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
