#include "customers/rememberingeditor.h"
#include "ui/readfailure.h"
#include "records/view.h"
#include "ui/datagrid.h"
#include "ui/formwindow.h"

namespace mq {

RememberingEditor::RememberingEditor(FormWindow &window, View &view, DataGrid *grid, RecordEditor::Config config)
    : editor_(window, view, grid, config), window_(window), view_(view), grid_(grid),
      minimumRows_(config.minimumRows)
{
}

RecordEditor::Config RememberingEditor::baseConfig()
{
    RecordEditor::Config c;
    c.disabledWhileEditing = {QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Command5")};
    c.minimumRows = 1;
    return c;
}

void RememberingEditor::load()
{
    view_.moveFirst();
    remembered_ = view_.bookmark();
    editor_.load();
}

void RememberingEditor::listAll()
{
    view_.queryAll();
    if (grid_)
        grid_->reload();
    editor_.showCurrent();
    tellReadFailure(window_, view_);
}

void RememberingEditor::beginEdit()
{
    editor_.beginEdit();
    remembered_ = view_.bookmark();
}

bool RememberingEditor::save(const std::function<bool()> &checks)
{
    bool passed = false;
    const bool saved = editor_.save([&] { return passed = !checks || checks(); });
    // A refused write leaves the edited row and its typing where they are.
    if (passed && !editor_.editing())
        returnToRemembered();
    return saved;
}

void RememberingEditor::cancel()
{
    editor_.cancel();
    returnToRemembered();
}

void RememberingEditor::removeCurrent()
{
    // A refused delete (too few rows) leaves the remembered row as it was.
    const bool refused = view_.recordCount() <= minimumRows_;
    editor_.removeCurrent();
    if (!refused)
        remembered_ = view_.bookmark();
}

void RememberingEditor::returnToRemembered()
{
    if (view_.setBookmark(remembered_))
        editor_.showCurrent();
}

} // namespace mq
