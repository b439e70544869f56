/*
 * Turns a failed read of a view into a critical message box; an empty text from takeReadFailure()
 * means there is nothing to tell.
 */
#include "ui/readfailure.h"
#include "records/view.h"
#include "ui/formwindow.h"

namespace mq {

Message readFailureMessage(const QString &text, const QString &title)
{
    return {text, title, MsgIcon::Critical, MsgButtons::Ok, MsgResult::Ok};
}

bool tellReadFailure(FormWindow &window, View &view)
{
    const QString text = view.takeReadFailure();
    if (text.isEmpty())
        return false;
    window.message(readFailureMessage(text, window.windowTitle()));
    return true;
}

} // namespace mq
