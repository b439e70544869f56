#pragma once
#include "dialogs.h"

namespace mq {

// The dialogs of a run that opens no window (an option given on the terminal,
// over SSH or from cron, where no one can answer a box): each message is written
// to standard error and answered with its default button; a file or print dialog
// is cancelled.
class TerminalDialogs : public Dialogs {
public:
    MsgResult message(QWidget *parent, const Message &m) override;
    int choose(QWidget *parent, const Choice &c) override;
    QString openFileName(QWidget *parent, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &filter) override;
    bool printDialog(QWidget *parent, Printer &printer) override;

    // Writes `text` and a line end to standard error.
    static void tell(const QString &text);
};

} // namespace mq
