/*
 * Gives radio buttons an accessible interface of their own, handed to Qt through a factory. Qt
 * asks the factory when a button is first queried, and from then on each answer is read from the
 * button at that moment, so nothing kept here can go stale.
 */
#include "ui/optionbuttonaccessible.h"
#include <QRadioButton>

namespace mq {

namespace {

QAccessibleInterface *optionButtonFactory(const QString &className, QObject *object)
{
    // Qt tries the class name and then those of its base classes, so a subclass of QRadioButton
    // gets here too; null leaves the object to other factories.
    if (className == QLatin1String("QRadioButton") && object && object->isWidgetType())
        return new OptionButtonAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

// The caption as it is read: without the "&" that marks a shortcut key.
QString spokenCaption(QString caption)
{
    // Searching on from i + 1 passes over the character that moved into the gap: "R&&D" loses the
    // & at 1, and the one now there stays.
    for (qsizetype i = caption.indexOf(QLatin1Char('&')); i >= 0 && i < caption.size();
         i = caption.indexOf(QLatin1Char('&'), i + 1))
        caption.remove(i, 1); // "&&" leaves one "&"
    return caption;
}

} // namespace

OptionButtonAccessible::OptionButtonAccessible(QWidget *button) : QAccessibleWidget(button, QAccessible::RadioButton)
{
    addControllingSignal(QStringLiteral("toggled(bool)"));
}

QAbstractButton *OptionButtonAccessible::button() const
{
    return static_cast<QAbstractButton *>(widget());
}

QString OptionButtonAccessible::text(QAccessible::Text t) const
{
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty())
        s = spokenCaption(button()->text());
    return s;
}

QAccessible::State OptionButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = button()->isChecked();
    s.pressed = button()->isDown();
    return s;
}

QStringList OptionButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << toggleAction();
    return names + QAccessibleWidget::actionNames();
}

void OptionButtonAccessible::doAction(const QString &actionName)
{
    if (!widget()->isEnabled())
        return;
    if (actionName == toggleAction() || actionName == pressAction())
        button()->click(); // as the user's click: the option takes the dot
    else
        QAccessibleWidget::doAction(actionName);
}

void OptionButtonAccessible::install()
{
    // The static's initializer runs once, so calling install() again adds no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(optionButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace mq
