#pragma once
#include "ui/controlspec.h"
#include <QHash>
#include <QString>
#include <QWidget>

class QLineEdit;
class QAbstractButton;
class QPushButton;

namespace mq {

// Turns a control table into widgets, placed at their twips positions, and keeps
// them by name. Twips become pixels here and nowhere else.
class FormBuilder {
public:
    explicit FormBuilder(QWidget *client);

    // Creates the controls of the table (children of `client` or of their parent control).
    void build(ControlTable table, const QString &defaultFont = QStringLiteral("宋体"), double defaultSize = 9);

    QWidget *control(const QString &name) const;
    QLineEdit *box(const QString &name) const;
    QPushButton *button(const QString &name) const;
    QAbstractButton *toggle(const QString &name) const; // check boxes and option buttons
    QWidget *page(const QString &name) const;          // frame or tab page by name
    void add(const QString &name, QWidget *w);

    static QRect twipsRect(int left, int top, int width, int height);
    static int px(double twips);

private:
    QWidget *client_;
    QHash<QString, QWidget *> controls_;
};

} // namespace mq
