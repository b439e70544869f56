/*
 * Moves one record between a View and the boxes of a window, and locks or opens those boxes as
 * editing ends or begins. beginEdit() remembers the row, and save() or cancel() ends the editing
 * and shows the current row again. Writing goes through writeBoxes(), which touches the grid only
 * after the view accepted the row. The window and the view are held by reference and must outlive
 * the editor; the grid may be null.
 */
#include "app/recordeditor.h"
#include "ui/namecheck.h"
#include "records/view.h"
#include "platform/dialogs.h"
#include "printing/textrules.h"
#include "ui/datagrid.h"
#include "ui/formwindow.h"
#include <QLineEdit>
#include <QPushButton>

namespace mq {

RecordEditor::RecordEditor(FormWindow &window, View &view, DataGrid *grid, Config config)
    : window_(window), view_(view), grid_(grid), config_(std::move(config))
{
    NameCheck names(window_); // every box and button of the table is one of the window's controls
    for (const FieldBox &b : config_.boxes)
        names.control(b.box, "record boxes");
    for (const QString &button : config_.disabledWhileEditing)
        names.control(button, "disabled while editing");
    names.require();
}

void RecordEditor::load()
{
    showCurrent();
    setEditing(false);
}

void RecordEditor::showCurrent()
{
    // Without a current row the boxes keep the text they had.
    if (view_.hasCurrent()) {
        for (const FieldBox &fb : config_.boxes)
            window_.setText(QString::fromLatin1(fb.box), view_.field(QString::fromLatin1(fb.field)));
    }
    if (grid_)
        grid_->showCurrent();
}

void RecordEditor::setEditing(bool on)
{
    editing_ = on;
    for (const FieldBox &fb : config_.boxes)
        if (QLineEdit *b = window_.box(QString::fromLatin1(fb.box)))
            setBoxLocked(b, !on); // a locked box stays readable, focusable and copyable
    for (const QString &name : config_.disabledWhileEditing)
        if (QPushButton *b = window_.button(name))
            b->setEnabled(!on);
}

void RecordEditor::beginEdit()
{
    // Kept for cancel(), which can return here if the view has moved on in the meantime.
    editedRow_ = view_.bookmark();
    setEditing(true);
}

bool RecordEditor::writeBoxes(bool append)
{
    if (append)
        view_.addNew();
    else if (!view_.hasCurrent())
        return false;
    // Blanks are trimmed on the way into the view only. The boxes show the trimmed text once
    // showCurrent() reads it back.
    for (const FieldBox &fb : config_.boxes)
        view_.setField(QString::fromLatin1(fb.field), trimBlanks(window_.text(QString::fromLatin1(fb.box))));
    if (!view_.update()) {
        reportWriteFailure();
        return false;
    }
    // Reloaded only after a successful update, so the grid does not show values the file refused.
    if (grid_)
        grid_->reload();
    return true;
}

void RecordEditor::reportWriteFailure()
{
    window_.message({QStringLiteral("数据未能保存：") + view_.errorString(), window_.windowTitle(),
                     MsgIcon::Critical, MsgButtons::Ok, MsgResult::Ok});
}

bool RecordEditor::save(const std::function<bool()> &checks)
{
    // An empty function means no checks. The checks run before the view is touched, so a refused
    // input leaves the record and the open boxes as they are.
    if (checks && !checks())
        return false;
    // A write the file refused (another program holds it, a full disk) keeps the
    // typing and the boxes open: "保存(&S)" is pressed again once the cause is gone.
    if (view_.hasCurrent() && !writeBoxes(false))
        return false;
    setEditing(false);
    showCurrent();
    // False has two meanings: refused with the boxes still open, or no current row, in which case
    // nothing was written and editing has ended.
    return view_.hasCurrent();
}

void RecordEditor::cancel()
{
    setEditing(false);
    // A bookmark of 0 counts as no remembered row, and the view then stays where it is.
    if (config_.returnToEditedRow && editedRow_ != 0)
        view_.setBookmark(editedRow_);
    showCurrent();
}

void RecordEditor::removeCurrent()
{
    view_.update();
    // With minimumRows 1, a single row is refused and two rows let one go, so a deletion does not
    // take the table below the minimum.
    if (view_.recordCount() <= config_.minimumRows) {
        window_.message({config_.tooFewText, config_.tooFewTitle, MsgIcon::None, MsgButtons::Ok, MsgResult::Ok});
        return;
    }
    // The deletion needs a row to work on, so the first one is taken when none is current.
    if (!view_.hasCurrent())
        view_.moveFirst();
    const View::Bookmark current = view_.bookmark();
    const MsgResult answer = window_.message({config_.confirmDeleteText, config_.confirmDeleteTitle,
                                              config_.confirmDeleteIcon, MsgButtons::OkCancel, MsgResult::Cancel});
    if (answer != MsgResult::Ok) {
        view_.setBookmark(current);
        showCurrent();
        return;
    }
    // The row after the deleted one becomes current, or the first when the last goes.
    const int pos = view_.position();
    // With three rows, deleting position 1 picks position 2; deleting position 2 picks 0, as 3 is
    // past the end. The neighbour is bookmarked before the removal, because positions shift
    // afterwards, and then the view goes back to the row to be deleted.
    view_.moveTo(pos + 1 < view_.recordCount() ? pos + 1 : 0);
    const View::Bookmark next = view_.bookmark();
    view_.setBookmark(current);
    if (!view_.remove()) {
        reportWriteFailure();
        // The row is still there after a failed removal, so it becomes current again.
        view_.setBookmark(current);
    } else {
        view_.setBookmark(next);
    }
    if (grid_)
        grid_->reload();
    showCurrent();
}

} // namespace mq
