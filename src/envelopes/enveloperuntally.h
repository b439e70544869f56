#pragma once
#include "envelopes/envelopeprint.h"
#include "ui/runplace.h"
#include <QString>
#include <QStringList>

namespace mq {

// What a "连打" run did, envelope by envelope, and the one message that ends it.
// An envelope that did not print does not stop the run: it is counted at the end
// and the first few are named, each by its company (cut short) or, where that is
// empty, by its row in the list, so that the message stays a few lines long.
class EnvelopeRunTally {
public:
    // The envelope of the customer `company` in row `row` (from 1) of the list.
    void add(EnvelopeOutcome outcome, const QString &company, int row);

    // The run stopped at the envelope of `company` in row `row` (the user chose
    // to stop, or the customer could not be read: an empty company, named by its
    // row): it and the `notReached` - 1 after it are not printed.
    void stopAt(const QString &company, int row, int notReached);

    // "打印结束，按确定后退出！" when every envelope printed; otherwise how many
    // printed, which were skipped and why, and where the run was stopped with how
    // many it did not reach.
    QString endMessage() const;
    // Whether the run was stopped before its last customer.
    bool stopped() const { return !stoppedAt_.isEmpty(); }

    // The skipped envelopes the end message names one by one; the rest are
    // counted ("及另外 N 个").
    static constexpr int kNamedAtMost = 3;
    // A company longer than this many characters is named by its start and "…".
    static constexpr int kNameCharsAtMost = kRunNameCharsAtMost;

private:
    int printed_ = 0;
    int skippedCount_ = 0;
    QStringList skipped_; // the first kNamedAtMost, each with its reason
    QString stoppedAt_; // where the user stopped the run; empty: it ran to the end
    int notReached_ = 0;
};

} // namespace mq
