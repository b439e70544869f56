#pragma once
#include "platform/storedvaluereport.h"
#include <QList>
#include <QStringList>

namespace mq {

class FormWindow;
class View;

// What a carrier window could not use while it opened or read again: its
// settings file or layout row (the file as a whole, or stored values), a problem
// found while it opened (the second database), the stored values of the print
// adjustment, and the failed reads of the views it watches. Kept until the end of
// the next activation and told there, in one message each (one per file or table);
// a value read again and a file already told are not told again.
class LoadProblems {
public:
    explicit LoadProblems(FormWindow &window) : window_(window) {}

    // What the window could not use of a settings file or row (a value's box named
    // by the caller); reports of one source are told together.
    void noteUnusable(const StoredValueReport &report);
    // A problem found while the window opened, told once.
    void noteOpenProblem(const QString &problem);
    // A view whose failed reads (a re-query or the fields of its rows, see
    // View::takeReadFailure) are told with the open problems.
    void watchReads(View &view);

    // The activation's last step: the watched views' failed reads taken as open
    // problems, then everything noted told.
    void tellAtActivation();
    // Everything noted told: the open problems, then the unusable values.
    void tell();

private:
    FormWindow &window_;
    QStringList openProblems_;   // to be told at the next activation
    QList<View *> readViews_;    // watchReads
    QList<StoredValueReport> unusable_; // to be told at the next activation, one per source
    QList<StoredValueReport> told_;     // what was told of each source
    // The report of the same source in `reports` (nullptr: none).
    static StoredValueReport *ofSource(QList<StoredValueReport> &reports, const StoredValueReport &report);
};

} // namespace mq
