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
// It shows only while work is under way: while the run waits for the clerk (a
// question, a sheet to check) it is hidden, and its clock starts again after the
// wait, so it never stands over what the clerk is asked to look at. Its title is
// its own: what it does and for which window ("正在打印 – 标签打印").
// Its controls: "Label1" (the text), "ProgressBar1", "Command1" (the button).
class RunProgress : public QDialog {
    Q_OBJECT
public:
    static constexpr int kShowAfterMs = 300;

    // The window over `over`, working for the window titled `windowTitle`; `doing`
    // names the work in its title where it is no run of items ("正在等待打印机").
    RunProgress(QWidget *over, const QString &windowTitle, const QString &button,
                const QString &doing = QStringLiteral("正在打印"));
    ~RunProgress() override;

    // While one lives, the run's window (if any) waits with the clerk: hidden,
    // its clock started again when the last such wait ends. Every question and
    // message a window asks makes one.
    class ClerkWait {
    public:
        ClerkWait();
        ~ClerkWait();
        ClerkWait(const ClerkWait &) = delete;
        ClerkWait &operator=(const ClerkWait &) = delete;

    private:
        RunProgress *run_;
    };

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
    // "正在打印 – <window>", as the work in hand is named.
    QString titleNow() const;

    static RunProgress *current_; // the run's window that lives now, if any
    RunProgress *outer_ = nullptr; // the one that lived before it
    QString windowTitle_;
    QString doing_;
    int clerkWaits_ = 0; // ClerkWaits alive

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
