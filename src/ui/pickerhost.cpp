/*
 * Opens pickers modally and keeps those that ask for it in one table by form name, shared by all
 * callers. Guarded pointers let a picker deleted elsewhere read as null.
 */
#include "ui/pickerhost.h"
#include "ui/formwindow.h"
#include "ui/windowregistry.h"
#include <QHash>
#include <QLabel>
#include <QPointer>

namespace mq {

namespace {

QHash<QString, QPointer<QDialog>> &keptPickers()
{
    static QHash<QString, QPointer<QDialog>> kept;
    return kept;
}

} // namespace

bool PickerHost::open(FormWindow &caller, const QString &formName, const char *tagLabel, const QString &tag)
{
    // Taken out of the table while open, so an opening of the same form from within builds another
    // picker.
    QPointer<QDialog> picker = keptPickers().take(formName);
    if (picker) {
        picker->setParent(&caller, picker->windowFlags());
    } else {
        picker = WindowRegistry::program().create(formName, caller.platform(), &caller);
        if (!picker)
            return false;
    }
    // Cleared each time: a reused picker has to ask again to be kept.
    picker->setProperty(kKeepLoaded, false);
    if (auto *label = picker->findChild<QLabel *>(QString::fromLatin1(tagLabel)))
        label->setText(tag);
    caller.openModal(picker);
    // Null when the picker was deleted while it was shown.
    if (!picker)
        return true;
    if (picker->property(kKeepLoaded).toBool()) {
        // Outlives the caller: kept without a parent until the next opening.
        picker->setParent(nullptr, picker->windowFlags());
        keptPickers().insert(formName, picker);
    } else {
        delete picker.data();
    }
    return true;
}

QWidget *PickerHost::kept(const QString &formName)
{
    return keptPickers().value(formName).data();
}

void PickerHost::discardKept()
{
    for (const QPointer<QDialog> &p : std::as_const(keptPickers()))
        delete p.data();
    keptPickers().clear();
}

} // namespace mq
