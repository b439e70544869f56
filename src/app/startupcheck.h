#pragma once
#include "records/database.h"
#include "platform/dialogs.h"

namespace mq {

class Platform;
class ProgramFolder;

// What the program does before its main window: carries the files of a
// read-only installation into the program folder (once, and says where), checks
// the main database file and opens it (the second file is told by the windows
// that read it). A damaged main file, or one whose tables lack columns the
// program uses, can be replaced from a backup through "数据恢复"; a file of
// another program is never changed; a file that cannot be written is named
// before any edit is made.
class StartupCheck {
public:
    // `onTerminal`: a run without windows (--print-test-page), where no one can
    // answer a question: a damaged file is told with what to do at the desktop.
    explicit StartupCheck(Platform &platform, bool onTerminal = false);

    // False when the program is to end.
    bool run(const ProgramFolder &where);

private:
    bool carryOver(const QString &from);
    bool checkMain();
    // Names what is wrong with the main file (`fault`: "已损坏（…）") and offers
    // "数据恢复"; false when the user chooses to end the program. On the terminal
    // it says how to restore and ends.
    bool offerRestore(const QString &path, const QString &fault);
    bool checkWritable(const QString &path);
    bool openMain();
    MsgResult say(const QString &text, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok,
                  MsgResult defaultButton = MsgResult::Ok);

    Platform &platform_;
    bool onTerminal_;
};

} // namespace mq
