#pragma once
#include <QAccessibleWidget>

class QAbstractButton;

namespace mq {

// What a screen reader is told of an option button: a radio button, checked or
// not, whatever group holds it. (Qt names a radio button that is not
// auto-exclusive a check box, and option buttons with a group of their own, such
// as a payment choice, are exclusive through their QButtonGroup instead.)
class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(QWidget *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // Lets every QRadioButton of the program be told this way; once is enough.
    static void install();

private:
    QAbstractButton *button() const;
};

} // namespace mq
