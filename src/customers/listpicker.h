#pragma once
#include "records/view.h"
#include "records/viewmodel.h"
#include "ui/formwindow.h"
#include <memory>

namespace mq {

class DataGrid;

// A picker that lists one table and writes the chosen value into the window that
// opened it, found by the caller's tag in the picker's own table of callers.
// Its controls: the tag label, the name box `Text1` (filled from the current row,
// editable), the grid `DataGrid1` and the confirmation button `Command1`.
class ListPicker : public FormWindow {
    Q_OBJECT
public:
    struct Spec {
        const char *formName;
        QString caption;
        DbFile file;
        const char *table;
        const char *nameField; // copied into Text1
        QList<GridColumn> columns;
        const char *tagLabel;
        const char *nameLabel; // objectName of the label beside Text1
        QString nameCaption;
        QString confirmCaption;
    };

    ListPicker(Platform &platform, const Spec &spec, QWidget *parent);

    QString tag() const;
    // The open window of that form name: the caller first, else any open window.
    FormWindow *callerWindow(const char *formName) const;

    // Tells a list that could not be read (it then holds no row).
    void activate() override;

protected:
    // Writes the name for the caller whose tag is `tag`; false when no entry has it
    // (nothing is written and the picker stays open).
    virtual bool deliver(const QString &tag, const QString &name) = 0;

private:
    void copyRowName();
    void confirm();

    View list_;
    DataGrid *grid_ = nullptr;
    QString nameField_;
    QString tagLabel_;
};

} // namespace mq
