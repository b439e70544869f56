/*
 * Shows the progress of a long step and takes the wish to stop it, without a thread of its own.
 * The step calls update() or updatePlace(), which note where it is; serveWhenDue() draws that now
 * and then and handles waiting events, and the step then asks stopAsked(). Nested windows are
 * chained through current_ and outer_, and have to end innermost first.
 */
#include "ui/runprogress.h"
#include "ui/runplace.h"
#include "platform/terminationsignals.h"
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace mq {

RunProgress *RunProgress::current_ = nullptr;

RunProgress::RunProgress(QWidget *over, const QString &windowTitle, const QString &button, const QString &doing)
    : QDialog(over ? over->window() : nullptr), outer_(current_), windowTitle_(windowTitle), doing_(doing)
{
    current_ = this;
    setObjectName(QStringLiteral("RunProgress"));
    setWindowTitle(titleNow());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The program waits for the step: no other window can print into it.
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("Label1"));
    text_->setMinimumWidth(320);
    text_->setWordWrap(true);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    button_ = new QPushButton(button, this);
    button_->setObjectName(QStringLiteral("Command1"));
    button_->setAutoDefault(false);
    layout->addWidget(text_);
    layout->addWidget(bar_);
    layout->addWidget(button_, 0, Qt::AlignRight);
    connect(button_, &QPushButton::clicked, this, [this] { askStop(); });
    since_.start();
}

RunProgress::~RunProgress()
{
    ending_ = true;
    if (isVisible())
        hide();
    if (current_ == this)
        current_ = outer_;
}

RunProgress::ClerkWait::ClerkWait() : run_(current_)
{
    if (!run_)
        return;
    ++run_->clerkWaits_;
    if (run_->isVisible())
        run_->hide();
}

RunProgress::ClerkWait::~ClerkWait()
{
    // With two waits nested, the first to end leaves the count at 1 and the clock alone; the last
    // one restarts it.
    if (!run_ || --run_->clerkWaits_ > 0)
        return;
    // The work goes on from here: the window shows once it has lasted a while again.
    run_->since_.restart();
    // This is a time on since_, so it goes back to 0 with it; an old value would hold up the next
    // serve.
    run_->servedAt_ = 0;
}

QString RunProgress::titleNow() const
{
    const QString doing = place_ ? (preview_ ? QStringLiteral("正在预览") : QStringLiteral("正在打印")) : doing_;
    return windowTitle_.isEmpty() ? doing : QStringLiteral("%1 – %2").arg(doing, windowTitle_);
}

void RunProgress::update(const QString &text, int done, int total)
{
    pendingText_ = text;
    place_ = false;
    done_ = done;
    total_ = total;
    serveWhenDue();
}

void RunProgress::updatePlace(int n, int total, bool preview)
{
    place_ = true;
    placeN_ = n;
    preview_ = preview;
    // Item n is still in hand, so the bar counts those before it: at item 3 of 10 it stands at 2.
    done_ = n - 1;
    total_ = total;
    serveWhenDue();
}

void RunProgress::serveWhenDue()
{
    const qint64 now = since_.elapsed();
    // From a fresh clock, a call at 250 ms does nothing, one at 300 serves, one at 380 is too soon
    // and one at 400 serves again.
    if (clerkWaits_ > 0 || now < kShowAfterMs || now - servedAt_ < kServeMs)
        return;
    servedAt_ = now;
    // Once a stop is asked, the text keeps the line askStop() added.
    if (!stopAsked_)
        text_->setText(place_ ? runPlaceText(placeN_, total_, preview_) : pendingText_);
    if (total_ > 0) {
        if (bar_->maximum() != total_)
            bar_->setRange(0, total_);
        bar_->setValue(done_);
    } else if (bar_->maximum() != 0) {
        bar_->setRange(0, 0); // busy, no count
    }
    if (!isVisible()) {
        setWindowTitle(titleNow());
        show();
        raise();
        button_->setFocus(Qt::OtherFocusReason);
    }
    // A click on the button runs askStop() in here, before the step goes on.
    QApplication::processEvents(QEventLoop::AllEvents);
    if (terminationSignalled())
        askStop(); // the program is ending: what printed goes, nothing more is started
}

void RunProgress::askStop()
{
    if (stopAsked_)
        return;
    stopAsked_ = true;
    button_->setEnabled(false);
    text_->setText(text_->text() + QStringLiteral("\n正在停止……"));
}

void RunProgress::closeEvent(QCloseEvent *e)
{
    // The window stays until its step ends; closing it asks the step to stop.
    if (!ending_) {
        askStop();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void RunProgress::reject()
{
    // The base reject() would hide the window while the step still runs.
    askStop();
}

} // namespace mq
