#pragma once
// Stand-in pickers for the window tests, and the scripted ways a picker closes.
#include "platform/testing/testplatform.h"
#include "ui/formwindow.h"
#include <QDialog>
#include <QLabel>

namespace mq::test {

// A picker as the calling window sees it: a dialog with the tag label the caller
// writes its tag into. What it does is the test's scripted action.
class FakePicker : public QDialog {
public:
    FakePicker(const QString &formName, const QString &tagLabel, QWidget *parent) : QDialog(parent)
    {
        setObjectName(formName);
        auto *tag = new QLabel(this);
        tag->setObjectName(tagLabel);
    }
    QString tag() const { return findChild<QLabel *>()->text(); }
};

// The company pickers, the item-name picker and the web entry, where the program's
// registry has none yet.
void registerFakePickers();

// The window that opened a picker, of any kind.
inline FormWindow *callingWindow(QDialog *picker)
{
    return qobject_cast<FormWindow *>(picker->parentWidget());
}

// The customer picker confirming `name`: it writes the name into the caller's
// picked-company box, which filters the caller's list at once.
inline ScriptedModalRunner::Action confirmCompany(const QString &name, QString *tagSeen = nullptr)
{
    return [name, tagSeen](QDialog *d) {
        if (tagSeen)
            *tagSeen = static_cast<FakePicker *>(d)->tag();
        callingWindow(d)->writeBox(QStringLiteral("Text7"), name);
        d->accept();
    };
}

// Any picker closed without a choice.
inline ScriptedModalRunner::Action cancelPicker()
{
    return [](QDialog *d) { d->reject(); };
}

// The item-name picker confirming `item` into the caller's item-name box.
inline ScriptedModalRunner::Action confirmItemName(const QString &item, const QString &box = QStringLiteral("Text15"))
{
    return [item, box](QDialog *d) {
        callingWindow(d)->writeBox(box, item);
        d->accept();
    };
}

} // namespace mq::test
