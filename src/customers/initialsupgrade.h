#pragma once
#include <QSqlDatabase>
#include <QString>

namespace mq {

// The stored initials of the customers (`gsmczmjc`) brought to today's rule
// (companyInitials) once in each main file written before that rule read
// characters beyond the most common ones by their Mandarin reading: a search by
// initials then finds old and new customers alike. Nothing for the user to do.
class InitialsUpgrade {
public:
    // Its number among the steps of FileUpgrade.
    static constexpr int kNumber = 1;

    // Adds the step to FileUpgrade (before the main file is first opened).
    static void add();
    // Recomputes the initials of every customer with a company name; writes the
    // rows whose initials change. Runs inside FileUpgrade's transaction.
    static bool recompute(QSqlDatabase &db, QString *error);
};

} // namespace mq
