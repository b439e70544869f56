#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

namespace mq {

// What a run (an envelope run, a label print or preview, a batch of copies) or a
// wait for the print server shows while it goes on: a small window over the
// program, saying what is done now and how far, with one button that asks it to
// stop ("停止", "不再等待"). Every other window of the program waits meanwhile, so
// nothing else prints into the run; the windows are painted and this one answers
// throughout. It appears once the step has gone on for kShowAfterMs, so a short
// run shows nothing. Closing it, or Esc, asks the same as its button.
// Its controls: "Label1" (the text), "ProgressBar1", "Command1" (the button).
class RunProgress : public QDialog {
    Q_OBJECT
public:
    static constexpr int kShowAfterMs = 300;

    RunProgress(QWidget *over, const QString &title, const QString &button);
    ~RunProgress() override;

    // Where the step is: `text`, and `done` of `total` (total 0: no count, a
    // moving bar). Call it often: it costs a look at the clock, and it serves the
    // windows at most every kServeMs.
    void update(const QString &text, int done = 0, int total = 0);
    // Whether the user asked the step to stop since it began.
    bool stopAsked() const { return stopAsked_; }

    static constexpr int kServeMs = 40;

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    void askStop();
    void serve();

    QLabel *text_;
    QProgressBar *bar_;
    QPushButton *button_;
    QElapsedTimer since_;
    qint64 servedAt_ = 0;
    bool stopAsked_ = false;
    bool ending_ = false;
};

} // namespace mq
