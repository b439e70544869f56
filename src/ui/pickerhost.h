#pragma once
#include <QString>

class QWidget;

namespace mq {

class FormWindow;

// Opens a picker for a calling window: the picker is found by its form name, the
// caller's tag goes into the picker's tag label, and the picker is shown modally
// (the caller's activation follows). A picker that stays loaded after its choice
// sets the property kKeepLoaded on itself and is reused by the next opening, from
// whichever window; any other picker is deleted when it closes.
class PickerHost {
public:
    static constexpr const char *kKeepLoaded = "keepLoaded";

    // Returns false when this build has no such picker.
    static bool open(FormWindow &caller, const QString &formName, const char *tagLabel, const QString &tag);
    // The picker kept loaded under that form name, if any.
    static QWidget *kept(const QString &formName);
    // Deletes every kept picker (end of a run, or a test).
    static void discardKept();
};

} // namespace mq
