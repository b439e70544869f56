#pragma once
#include "dialogs.h"
#include <memory>

class QMessageBox;

namespace mq {

// Message boxes, file dialogs and the print dialog of Qt. Button texts come from
// the translation the program has loaded.
class QtDialogs : public Dialogs {
public:
    MsgResult message(QWidget *parent, const Message &m) override;
    int choose(QWidget *parent, const Choice &c) override;
    // The box choose() shows for `c`, not yet shown; its buttons in c's order.
    static std::unique_ptr<QMessageBox> choiceBox(QWidget *parent, const Choice &c);
    // The box message() shows for `m`, not yet shown: its detail behind the box's
    // "显示详细信息" button.
    static std::unique_ptr<QMessageBox> messageBox(QWidget *parent, const Message &m);
    QString openFileName(QWidget *parent, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &filter) override;
    // Acts on the QtPrinter's QPrinter; any other printer has nothing to set up.
    bool printDialog(QWidget *parent, Printer &printer) override;
};

} // namespace mq
