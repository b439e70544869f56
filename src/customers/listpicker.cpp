#include "customers/listpicker.h"
#include "ui/readfailure.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/datagrid.h"
#include <QApplication>
#include <QLabel>

namespace mq {

ListPicker::ListPicker(Platform &platform, const Spec &spec, QWidget *parent)
    : FormWindow(platform, spec.formName, spec.caption, 7200, 5400, parent),
      list_(platform.programFolder(), spec.file, QString::fromLatin1(spec.table))
{
    const ControlSpec controls[] = {
        ctl::label(spec.tagLabel, QString(), 240, 120, 6720, 300, Blue),
        ctl::label(spec.nameLabel, spec.nameCaption, 240, 630, 1095),
        ctl::box("Text1", 1440, 600, 3600),
        ctl::button("Command1", spec.confirmCaption, 5280, 540, 1695, 435),
        ctl::grid("DataGrid1", 240, 1140, 6720, 4020),
    };
    build(controls, QStringLiteral("宋体"), 10.5);
    grid_ = qobject_cast<DataGrid *>(control(QStringLiteral("DataGrid1")));
    grid_->bind(list_, spec.columns);
    grid_->onRowChosen = [this] { copyRowName(); };
    onClick(QStringLiteral("Command1"), [this] { confirm(); });
    setEnterChain({QStringLiteral("Text1"), QStringLiteral("Command1")});
    nameField_ = QString::fromLatin1(spec.nameField);
    tagLabel_ = QString::fromLatin1(spec.tagLabel);
    grid_->showCurrent();
    copyRowName();
}

void ListPicker::activate()
{
    tellReadFailure(*this, list_);
}

QString ListPicker::tag() const
{
    return text(tagLabel_);
}

void ListPicker::copyRowName()
{
    if (list_.hasCurrent())
        setText(QStringLiteral("Text1"), list_.field(nameField_));
}

void ListPicker::confirm()
{
    if (deliver(tag(), text(QStringLiteral("Text1"))))
        hide();
}

FormWindow *ListPicker::callerWindow(const char *formName) const
{
    const QString name = QString::fromLatin1(formName);
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *f = qobject_cast<FormWindow *>(w); f && f->objectName() == name)
            return f;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<FormWindow *>(w); f && f->objectName() == name && f->isVisible())
            return f;
    return nullptr;
}

} // namespace mq
