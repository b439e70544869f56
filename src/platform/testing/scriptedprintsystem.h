#pragma once
#include "platform/printsystem.h"
#include <QByteArray>
#include <QList>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace mq {

// A print system that answers from a script: it takes, refuses or cannot be
// reached, or hangs until released (or until the caller gives up), page by page;
// or, as a call that does not keep to its bound, hangs until released whatever
// the caller's patience (a test releases it before its end), then refuses.
// A page for no printer in particular goes to the printer status() names.
class ScriptedPrintSystem : public PrintSystem {
public:
    enum class Answer { Take, Refuse, Unreachable, Hang, HangThenTake, HangPastPatience };
    struct Step {
        Answer answer = Answer::Take;
        QString reason;     // for Refuse, Unreachable and HangPastPatience
        int hangMs = 0;     // for HangThenTake
    };

    PrinterStatus status(const QString &chosen, const Patience &patience) override;
    SubmitResult submit(const Submission &job, const Patience &patience) override;

    // What status() answers.
    void setStatus(const PrinterStatus &s);
    // status() hangs until released (or until the caller gives up).
    void hangStatus(bool on);
    // Answers for the next submissions in order; with none left a page is taken.
    void script(std::initializer_list<Step> steps);
    // Lets every hanging submission go on and take its page.
    void release();
    // Pages taken, in order, and every submission seen.
    QList<Submission> taken() const;
    QList<Submission> seen() const;
    // The PDF of each page taken, as it was handed over.
    QList<QByteArray> takenPdfs() const;
    int hanging() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable released_;
    PrinterStatus status_{true, QStringLiteral("测试打印机"), {}, QSizeF(595.28, 841.89), QMarginsF()};
    std::deque<Step> steps_;
    QList<Submission> taken_, seen_;
    QList<QByteArray> pdfs_;
    bool release_ = false;
    bool hangStatus_ = false;
    int hanging_ = 0;
};

} // namespace mq
