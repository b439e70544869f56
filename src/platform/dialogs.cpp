#include "dialogs.h"
#include <QStringList>

namespace mq {

Dialogs::~Dialogs() = default;

void Dialogs::info(QWidget *parent, const QString &text, const QString &title)
{
    message(parent, {text, title, MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
}

MsgResult Dialogs::ask(QWidget *parent, const QString &text, const QString &title, MsgButtons buttons, MsgResult def,
                       MsgIcon icon)
{
    return message(parent, {text, title, icon, buttons, def});
}

QString qtFileFilter(const QString &formsFilter)
{
    const QStringList parts = formsFilter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i);
        // Qt separates the patterns of one entry with blanks, the forms with ";".
        QString pattern = i + 1 < parts.size() ? parts.at(i + 1) : QStringLiteral("*");
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description.isEmpty() && pattern.isEmpty())
            continue;
        // "文本文件(*.mdb)" already names its pattern the way Qt reads it.
        if (description.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')')))
            entries << description;
        else
            entries << description + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace mq
