/*
 * No method here waits for input; message texts and choice texts share tell(), while file and
 * print dialogs return silently.
 */
#include "terminaldialogs.h"
#include <cstdio>

namespace mq {

void TerminalDialogs::tell(const QString &text)
{
    // The converted bytes are a temporary that lives only until this statement ends, so don't keep
    // the pointer.
    std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

MsgResult TerminalDialogs::message(QWidget *, const Message &m)
{
    tell(m.detail.isEmpty() ? m.text : m.text + QLatin1Char('\n') + m.detail);
    return m.defaultButton;
}

int TerminalDialogs::choose(QWidget *, const Choice &c)
{
    tell(c.text);
    return c.defaultButton;
}

QString TerminalDialogs::openFileName(QWidget *, const QString &)
{
    return {};
}

QString TerminalDialogs::saveFileName(QWidget *, const QString &)
{
    return {};
}

bool TerminalDialogs::printDialog(QWidget *, Printer &)
{
    return false;
}

} // namespace mq
