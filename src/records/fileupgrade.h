#pragma once
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace mq {

// The steps that bring a main database file written by an earlier version of the
// program up to date, without a column more. A file keeps the number of the last
// step it had (SQLite's user_version in its header). Opening it for writing runs
// the steps it has not had, together in one write transaction that also stores the
// new number: each step runs once per file, and a run that fails leaves the file
// as it was, to be tried again at its next opening. A new file has had none.
class FileUpgrade {
public:
    // Does its work on the connection inside the transaction; false with *error
    // set when it cannot.
    using Step = std::function<bool(QSqlDatabase &db, QString *error)>;

    // Adds the step numbered `number` (1, 2, … in the order the program got
    // them), before the main file is first opened. A number added again replaces
    // its step.
    static void add(int number, Step step);
    // Forgets every step.
    static void clear();

    // Runs on an open connection to a main file the steps the file has not had.
    // True when it had them all or they all ran; false with *error set otherwise.
    static bool run(QSqlDatabase &db, QString *error = nullptr);
    // The number of the last step the file had (0 for none, or when it cannot be read).
    static int fileVersion(const QSqlDatabase &db);
};

} // namespace mq
