#pragma once
#include "dialogs.h"

namespace mq {

// Message boxes, file dialogs and the print dialog of Qt. Button texts come from
// the translation the program has loaded.
class QtDialogs : public Dialogs {
public:
    MsgResult message(QWidget *parent, const Message &m) override;
    QString openFileName(QWidget *parent, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &filter) override;
    // Acts on the QtPrinter's QPrinter; any other printer has nothing to set up.
    bool printDialog(QWidget *parent, Printer &printer) override;
};

} // namespace mq
