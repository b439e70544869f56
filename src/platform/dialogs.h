#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace mq {

class Printer;

enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    MsgResult defaultButton = MsgResult::Ok;
    // The whole of a long account (every value of a list the text names only in
    // part), shown on request below the text; empty: none.
    QString detail = {};
};

// A question whose answers are buttons of their own captions.
struct Choice {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::Question;
    QStringList buttons;   // left to right
    int defaultButton = 0; // Enter
    int escapeButton = 0;  // Escape, and closing the box
};

// Message boxes, file dialogs and the print dialog.
class Dialogs {
public:
    virtual ~Dialogs();
    virtual MsgResult message(QWidget *parent, const Message &m) = 0;
    // Shows `c` and returns the index of the button the user chose.
    virtual int choose(QWidget *parent, const Choice &c) = 0;
    // A filter of description|pattern pairs as the forms write it
    // ("文本文件(*.mdb)|*.mdb|ALL File(*.*)|*.*"); the first entry is selected.
    // Returns the chosen path, or an empty text when the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &filter) = 0;
    // Lets the user choose the printer and its settings; true when confirmed.
    virtual bool printDialog(QWidget *parent, Printer &printer) = 0;

    // Shorthands.
    void info(QWidget *parent, const QString &text, const QString &title);
    MsgResult ask(QWidget *parent, const QString &text, const QString &title,
                  MsgButtons buttons = MsgButtons::YesNo, MsgResult def = MsgResult::Yes,
                  MsgIcon icon = MsgIcon::Question);
};

// "desc|pattern|desc|pattern" -> Qt's "desc (pattern);;..." list.
QString qtFileFilter(const QString &formsFilter);

} // namespace mq
