#pragma once
#include "printing/boxvalues.h"
#include "ui/controlspec.h"
#include "ui/formbuilder.h"
#include "ui/lockedlook.h" // the look of a locked box, for the editors of every window
#include "ui/useredits.h"
#include <QDialog>
#include <QStringList>
#include <functional>

class QLineEdit;
class QPushButton;
class QAbstractButton;

namespace mq {

class Platform;
struct Message;
struct Choice;
enum class MsgResult;

// A window of the program: a dialog whose controls come from a table.
// - box(name) reaches any text box, shown or hidden; hidden boxes hold values.
// - activate() is the window's activation step: run after it is first shown and
//   after each modal child it opened has closed (never on the window system's
//   activate event). The boxes the user typed into since the window opened are
//   known to userEdits(); an activation that refreshes the window runs its steps
//   through userEdits().keep().
// - What its controls set off (onClick) and its closing run with its caption as
//   the printer's job title, so whatever it prints carries that title.
// - Enter in a text box moves along the Enter chain or does nothing; buttons are
//   never default buttons, Esc does not close the window.
struct PlacedText;

class FormWindow : public QDialog, public BoxValues {
    Q_OBJECT
public:
    FormWindow(Platform &platform, const char *formName, const QString &caption, int clientWidthTwips,
               int clientHeightTwips, QWidget *parent = nullptr);

    Platform &platform() { return platform_; }

    QWidget *control(const QString &name) const { return builder_.control(name); }
    QLineEdit *box(const QString &name) const { return builder_.box(name); }
    QPushButton *button(const QString &name) const { return builder_.button(name); }
    QAbstractButton *toggle(const QString &name) const { return builder_.toggle(name); }
    QString text(const QString &name) const override;
    void setText(const QString &name, const QString &value);

    // A box's change hook: run by writeBox(), also when the text written is the same.
    void onChange(const QString &box, std::function<void()> hook);
    // Writes a box as another window does (a picker writing back) and runs its hook.
    void writeBox(const QString &box, const QString &value);

    // Enter in any of these boxes moves to the next name in the list. May be
    // called more than once: each call adds one chain.
    void setEnterChain(const QStringList &names);
    // Runs `handler` when the named button or label is clicked. A check box runs it
    // whenever its state changes and an option button whenever it becomes checked,
    // also when code changes the state (Qt's toggled signal).
    void onClick(const QString &name, std::function<void()> handler);

    // Opens a child window modally through the platform; activate() runs once the
    // calling handler has returned (queued), as after the first show.
    int openModal(QDialog *child);
    // The focus into the control of that name (nullptr: none).
    void focusControl(const char *name);
    // Message box through the platform's dialogs, parented to this window.
    MsgResult message(const Message &m);
    int choose(const Choice &c);

    // Call after printing: when this window closes, a job it printed into that only
    // shows once it ends (a PDF file) is ended. What the user typed stays typed.
    void notePrinted();
    // The boxes typed into since the window opened.
    UserEdits &userEdits() { return userEdits_; }
    void done(int result) override;

    // Runs activate() once after the window is first shown.
    virtual void activate() {}
    // Opened over another window to change what it shows (from a print's
    // question): its boxes open for typing, as its "修改" does. By default nothing.
    virtual void openForChange() {}
    // Escape: a setting of the window open to change is left as its "取消" leaves
    // it (the stored values shown again, the boxes locked), and where it was opened
    // from a print's question, back there. By default Escape does nothing.
    virtual void leaveOpenSetting() {}

    // How a message names a printed item to the user: its own name where it has
    // one (a font block's), else the caption of the label that stands just left of
    // its box on the form, without the blanks and colon that align it; empty where
    // no label does.
    QString printedName(const PlacedText &item) const;
    // The caption of the label just left of a box (same line, nearest), as above.
    QString labelBeside(const QString &box) const;

protected:
    FormBuilder &builder() { return builder_; }
    void build(ControlTable table, const QString &defaultFont = QStringLiteral("宋体"), double defaultSize = 9);
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Runs `step` with this window's caption as the printer's job title, then gives
    // the title back (to the window that opened this one modally, or to none).
    void asPrintingWindow(const std::function<void()> &step);
    void scheduleActivate();
    void moveAlongEnterChain(const QString &from);
    void bringPageForward(QWidget *w);
    void watch(QWidget *w);

    Platform &platform_;
    FormBuilder builder_;
    QHash<QString, QString> enterNext_; // box -> the control Enter moves to
    QHash<QObject *, QList<std::function<void()>>> labelClicks_;
    QHash<QString, std::function<void()>> changeHooks_;
    UserEdits userEdits_{*this};
    bool activatedOnce_ = false;
    int printedJob_ = 0;
};

} // namespace mq
