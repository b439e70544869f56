#pragma once
#include <QString>
#include <QStringList>

namespace mq {

// What a save tells the user when another running copy of the program had saved
// some of the same values since this window read them: this save's values now hold,
// and which ones those are (as the user knows them). Empty when `names` is empty.
QString otherCopySavedNote(const QStringList &names);

} // namespace mq
