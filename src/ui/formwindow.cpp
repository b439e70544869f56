/*
 * Drives a dialog whose controls come from a table: reads and writes them by name whatever their
 * widget class, and routes Enter, clicks and activation. build() has to come before
 * setEnterChain() and onClick(), which look their names up among the controls it made. Events of
 * watched widgets pass through eventFilter(), which presses buttons, follows the Enter chain and
 * runs label clicks. Handlers run inside asPrintingWindow(), because the printer and its job title
 * are shared between windows.
 */
#include "ui/formwindow.h"
#include "ui/namecheck.h"
#include "ui/boxlabels.h"
#include "ui/runprogress.h"
#include "printing/printer.h"
#include "printing/printfield.h"
#include "printing/textrules.h"
#include "platform/dialogs.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QCheckBox>
#include <QSpinBox>

namespace mq {

namespace {

// Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both count.
bool isEnterKey(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

} // namespace

FormWindow::FormWindow(Platform &platform, const char *formName, const QString &caption, int clientWidthTwips,
                       int clientHeightTwips, QWidget *parent)
    : QDialog(parent), platform_(platform), builder_(this)
{
    // The warnings below and NameCheck's report call the window by this object name.
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(FormBuilder::px(clientWidthTwips), FormBuilder::px(clientHeightTwips));
}

void FormWindow::build(ControlTable table, const QString &defaultFont, double defaultSize)
{
    builder_.build(table, defaultFont, defaultSize);
    // Text boxes and push buttons get the event filter here for their Enter keys; a label gets it
    // in onClick(), once it has a handler.
    for (const ControlSpec &c : table) {
        QWidget *w = builder_.control(QString::fromLatin1(c.name));
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPushButton *>(w))
            watch(w);
        userEdits_.watch(w);
    }
}

void FormWindow::watch(QWidget *w)
{
    w->installEventFilter(this); // installing twice still filters once
}

QString FormWindow::printedName(const PlacedText &item) const
{
    return item.name.isEmpty() ? labelBeside(QString::fromLatin1(item.box)) : item.name;
}

QString FormWindow::labelBeside(const QString &boxName) const
{
    QLineEdit *b = box(boxName);
    if (!b || !b->parentWidget())
        return {};
    constexpr int kFarthestPixels = 160; // a label farther left names something else
    const QRect at = b->geometry();
    const QLabel *nearest = nearestLabel(
        labelsBy(*b, [](const QString &caption) { return !caption.trimmed().isEmpty(); }),
        [&](const QLabel &l) {
            // With the box's left edge at 200, a label's right edge may lie from 40 (160 pixels
            // away) to 202 (a slight overlap). Of several that pass, the one reaching farthest
            // right wins.
            const QRect r = l.geometry();
            // A label the window hides (one moved out of the way) names nothing.
            return l.isVisibleTo(b->parentWidget()) && onTheLineOf(l, at) && r.right() <= at.left() + 2 &&
                   at.left() - r.right() <= kFarthestPixels;
        },
        [](const QRect &r, const QRect &best) { return r.right() > best.right(); });
    if (!nearest)
        return {};
    QString caption = closeUpBlanks(nearest->text());
    // U+FF1A is the full-width colon. The loop also removes a run of mixed colons.
    while (caption.endsWith(QChar(0xFF1A)) || caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

void FormWindow::focusControl(const char *name)
{
    if (QWidget *w = name ? control(QString::fromLatin1(name)) : nullptr)
        w->setFocus(Qt::OtherFocusReason);
}

QString FormWindow::text(const QString &name) const
{
    // An unknown name gives a null widget, which fails every cast below and ends in the warning
    // and an empty string.
    QWidget *w = control(name);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return QString::number(s->value());
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    qWarning("%s: no control with a text named %s", qPrintable(objectName()), qPrintable(name));
    return {};
}

void FormWindow::notePrinted()
{
    // Only the latest job number is kept; a second call replaces the first.
    printedJob_ = platform_.printer().jobNumber();
}

void FormWindow::done(int result)
{
    // accept(), reject() and the title bar's close button all arrive at done(), so the printer
    // hears of the closing whichever way it happens.
    asPrintingWindow([this] { platform_.printer().windowClosed(printedJob_); });
    QDialog::done(result);
}

void FormWindow::asPrintingWindow(const std::function<void()> &step)
{
    Printer &printer = platform_.printer(); // the step may close and delete the window
    // Putting the earlier title back, rather than clearing it, lets calls nest: a handler of
    // window A that opens B modally has A's title again once B's step returns. After the step only
    // locals are used.
    const QString before = printer.jobTitle();
    printer.setJobTitle(windowTitle());
    step();
    printer.setJobTitle(before);
}

void FormWindow::onChange(const QString &box, std::function<void()> hook)
{
    // One hook per box: a second call for the same box replaces the first.
    changeHooks_.insert(box, std::move(hook));
}

void FormWindow::writeBox(const QString &box, const QString &value)
{
    // The text goes in first so that the hook reads the new value. setText() by itself runs no
    // hook.
    setText(box, value);
    if (auto it = changeHooks_.constFind(box); it != changeHooks_.constEnd() && *it)
        (*it)();
}

void FormWindow::setText(const QString &name, const QString &value)
{
    // A spin box takes value.toInt(), so text that is no number counts as 0, and a combo box that
    // is not editable changes only if one of its items matches.
    QWidget *w = control(name);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // Announced before the write, because e->setText() emits textChanged before it returns.
        userEdits_.writing(name, value);
        e->setText(value);
        // A box the user is not typing in shows its text from the start, also where
        // the text is longer than the box.
        if (!e->hasFocus())
            e->setCursorPosition(0);
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        l->setText(value);
        builder_.fitCaption(l); // a caption written later is not cut either
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        b->setText(value);
        builder_.fitCaption(b);
    } else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setCurrentText(value);
    else if (auto *s = qobject_cast<QSpinBox *>(w))
        s->setValue(value.toInt());
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        g->setTitle(value);
    else
        qWarning("%s: no control with a text named %s", qPrintable(objectName()), qPrintable(name));
}

void FormWindow::setEnterChain(const QStringList &names)
{
    NameCheck check(*this); // wired where the window is built
    for (const QString &name : names)
        check.control(name, "Enter chain");
    check.require();
    // The names A, B, C store A to B and B to C; the last gets no successor, so Enter there moves
    // nowhere. A box named in two chains keeps the successor stored last.
    for (int i = 0; i + 1 < names.size(); ++i) {
        enterNext_.insert(names[i], names[i + 1]);
        if (QWidget *w = control(names[i]))
            watch(w);
    }
}

void FormWindow::bringPageForward(QWidget *w)
{
    // QTabWidget holds its pages in an inner stack, so the tab widget is a page's grandparent.
    // Climbing on up to the window also brings forward the outer pages of nested tabs.
    for (QWidget *page = w; page && page != this; page = page->parentWidget()) {
        QWidget *stack = page->parentWidget();
        if (auto *tabs = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr))
            if (const int i = tabs->indexOf(page); i >= 0)
                tabs->setCurrentIndex(i);
    }
}

void FormWindow::moveAlongEnterChain(const QString &from)
{
    // Skips a disabled or hidden control of the chain: it cannot take the focus.
    // A control on a tab page that is not in front brings its page forward.
    QString next = enterNext_.value(from);
    // The guard ends the search in a ring such as A to B to A when no control in it can take the
    // focus.
    for (int guard = 0; !next.isEmpty() && guard <= enterNext_.size(); ++guard) {
        QWidget *w = control(next);
        if (w && w->isEnabled() && !w->isHidden()) {
            bringPageForward(w);
            // isHidden() above tells only of the control itself; this also catches a hidden
            // parent, and has to wait until the page is in front, since controls on a back page
            // are not visible to the window.
            if (w->isVisibleTo(this)) {
                w->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        next = enterNext_.value(next);
    }
}

void FormWindow::onClick(const QString &name, std::function<void()> handler)
{
    // Whatever a control sets off prints under this window's caption.
    handler = [this, step = std::move(handler)] { asPrintingWindow(step); };
    QWidget *w = control(name);
    // Option buttons and check boxes are tested first because they are QAbstractButtons too.
    // Choosing another option makes the old one emit toggled(false), which is ignored, so one
    // choice runs one handler.
    if (auto *o = qobject_cast<QRadioButton *>(w)) {
        connect(o, &QAbstractButton::toggled, this, [handler](bool on) {
            if (on)
                handler();
        });
    } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
        connect(c, &QAbstractButton::toggled, this, [handler](bool) { handler(); });
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        connect(b, &QAbstractButton::clicked, this, [handler] { handler(); });
    } else if (qobject_cast<QLabel *>(w)) {
        // QLabel has no clicked signal, so its handlers are kept by widget and run from
        // eventFilter(), in the order they were added.
        labelClicks_[w].append(std::move(handler));
        w->setCursor(Qt::PointingHandCursor);
        watch(w);
    } else if (w) {
        qWarning("%s: no clickable control named %s", qPrintable(objectName()), qPrintable(name));
    } else {
        NameCheck(*this).control(name, "click handler").require(); // wired where the window is built
    }
}

int FormWindow::openModal(QDialog *child)
{
    const int result = platform_.modal().runModal(child);
    scheduleActivate();
    return result;
}

MsgResult FormWindow::message(const Message &m)
{
    const RunProgress::ClerkWait wait; // a run's window stands aside while the clerk reads
    return platform_.dialogs().message(this, m);
}

int FormWindow::choose(const Choice &c)
{
    // Matters by its lifetime: it lasts until the dialog call has returned.
    const RunProgress::ClerkWait wait;
    return platform_.dialogs().choose(this, c);
}

void FormWindow::scheduleActivate()
{
    // Queued, so that the handler that showed the window or opened the child
    // finishes first; a window closed in the meantime is not activated.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested when the queued call runs, not when it was posted. If the window is destroyed
            // first, Qt drops the call, as `this` is its context.
            if (isVisible())
                activate();
        },
        Qt::QueuedConnection);
}

void FormWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Show events come again each time a hidden window is shown; the flag limits activation by
    // showing to the first.
    if (!activatedOnce_) {
        activatedOnce_ = true;
        scheduleActivate();
    }
}

void FormWindow::keyPressEvent(QKeyEvent *e)
{
    // Neither Enter (no default button) nor Esc (no cancel button) acts on the
    // window; Esc leaves a setting open to change.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        leaveOpenSetting();
        return;
    }
    if (isEnterKey(e)) {
        e->accept();
        return;
    }
    // QDialog would reject the window on Escape and click a default button on Enter, so both keys
    // return before this call.
    QDialog::keyPressEvent(e);
}

bool FormWindow::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (isEnterKey(k)) {
            if (auto *b = qobject_cast<QPushButton *>(o)) {
                // A held key sends repeats, which are swallowed so that it clicks once; Enter on a
                // disabled button is swallowed as well.
                if (!k->isAutoRepeat() && b->isEnabled())
                    b->click();
                return true;
            }
            // The chain is keyed by control name but looked up by object name, so the two must
            // agree for each box in it.
            if (qobject_cast<QLineEdit *>(o) && enterNext_.contains(o->objectName())) {
                moveAlongEnterChain(o->objectName());
                return true;
            }
        }
    } else if (e->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(e);
        // The label that was pressed gets the release even if the pointer has left it, so the
        // position is checked: dragging off before letting go cancels the click.
        auto it = labelClicks_.constFind(o);
        if (it != labelClicks_.constEnd() && m->button() == Qt::LeftButton &&
            static_cast<QWidget *>(o)->rect().contains(m->position().toPoint())) {
            const auto handlers = *it; // a handler may change the table
            for (const auto &h : handlers)
                h();
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace mq
