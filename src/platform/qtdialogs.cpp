#include "qtdialogs.h"
#include "qtprinter.h"
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace mq {

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton qtButton(MsgResult r)
{
    switch (r) {
    case MsgResult::Ok: return QMessageBox::Ok;
    case MsgResult::Cancel: return QMessageBox::Cancel;
    case MsgResult::Yes: return QMessageBox::Yes;
    case MsgResult::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// The button of a closed box; closing a box without a cancel button answers its only
// or its "no" button, as the box itself decides.
MsgResult result(QMessageBox::StandardButton b, const Message &m)
{
    switch (b) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: break;
    }
    switch (m.buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel: return MsgResult::Cancel;
    }
    return MsgResult::Cancel;
}

QString firstFilter(const QString &qtFilter)
{
    return qtFilter.section(QStringLiteral(";;"), 0, 0);
}

} // namespace

std::unique_ptr<QMessageBox> QtDialogs::messageBox(QWidget *parent, const Message &m)
{
    auto box = std::make_unique<QMessageBox>(qtIcon(m.icon), m.title, m.text, qtButtons(m.buttons), parent);
    const QMessageBox::StandardButton def = qtButton(m.defaultButton);
    if (box->standardButtons() & def)
        box->setDefaultButton(def);
    if (!m.detail.isEmpty())
        box->setDetailedText(m.detail);
    return box;
}

MsgResult QtDialogs::message(QWidget *parent, const Message &m)
{
    const std::unique_ptr<QMessageBox> box = messageBox(parent, m);
    box->exec();
    return result(box->standardButton(box->clickedButton()), m);
}

std::unique_ptr<QMessageBox> QtDialogs::choiceBox(QWidget *parent, const Choice &c)
{
    auto box = std::make_unique<QMessageBox>(qtIcon(c.icon), c.title, c.text, QMessageBox::NoButton, parent);
    for (qsizetype i = 0; i < c.buttons.size(); ++i) {
        QPushButton *b = box->addButton(c.buttons[i], QMessageBox::ActionRole);
        if (i == c.defaultButton)
            box->setDefaultButton(b);
        if (i == c.escapeButton)
            box->setEscapeButton(b);
    }
    return box;
}

int QtDialogs::choose(QWidget *parent, const Choice &c)
{
    const std::unique_ptr<QMessageBox> box = choiceBox(parent, c);
    box->exec();
    const int chosen = int(box->buttons().indexOf(box->clickedButton()));
    return chosen >= 0 ? chosen : c.escapeButton;
}

QString QtDialogs::openFileName(QWidget *parent, const QString &filter)
{
    const QString qtFilter = qtFileFilter(filter);
    QString selected = firstFilter(qtFilter);
    return QFileDialog::getOpenFileName(parent, QString(), QString(), qtFilter, &selected);
}

QString QtDialogs::saveFileName(QWidget *parent, const QString &filter)
{
    const QString qtFilter = qtFileFilter(filter);
    QString selected = firstFilter(qtFilter);
    // The windows replace an existing file without asking.
    return QFileDialog::getSaveFileName(parent, QString(), QString(), qtFilter, &selected,
                                        QFileDialog::DontConfirmOverwrite);
}

bool QtDialogs::printDialog(QWidget *parent, Printer &printer)
{
    auto *qt = dynamic_cast<QtPrinter *>(&printer);
    if (!qt)
        return true;
    qt->endDoc(); // the settings of a printer cannot change while it prints
    QPrintDialog dialog(&qt->qprinter(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    qt->adoptDialogChoice();
    return true;
}

} // namespace mq
