#pragma once
#include "platform/dialogs.h"
#include <QString>

namespace mq {

class FormWindow;
class View;

// The message box that tells a failed read of the database in the window titled `title`.
Message readFailureMessage(const QString &text, const QString &title);

// Tells a failed read of `view` not yet told (View::takeReadFailure) in a message
// box of `window`; true when there was one.
bool tellReadFailure(FormWindow &window, View &view);

} // namespace mq
