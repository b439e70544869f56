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
    // moving bar). Call it often: it costs a look at the clock; the window shows
    // it, and the windows are served, at most every kServeMs.
    void update(const QString &text, int done = 0, int total = 0);
    // The same for a run at item `n` of `total`: "正在打印第 N 个，共 M 个"
    // ("正在预览…" for a preview), written only when shown.
    void updatePlace(int n, int total, bool preview = false);
    // Whether the user asked the step to stop since it began.
    bool stopAsked() const { return stopAsked_; }

    static constexpr int kServeMs = 100;

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    void askStop();
    // Past the time between two serves: shows the step where it is now and serves the windows.
    void serveWhenDue();

    QLabel *text_;
    QProgressBar *bar_;
    QPushButton *button_;
    // Where the step is, shown at the next serve.
    QString pendingText_;
    int placeN_ = 0, done_ = 0, total_ = 0;
    bool place_ = false, preview_ = false;
    QElapsedTimer since_;
    qint64 servedAt_ = 0;
    bool stopAsked_ = false;
    bool ending_ = false;
};

} // namespace mq
