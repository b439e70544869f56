#pragma once
#include <QString>

namespace mq {

// Whether the windows can open: a start that needs them where there is no window
// system (over SSH, from cron) ends with a sentence of the program's own and exit
// code 1, never with Qt's abort.
class DisplayCheck {
public:
    // Why no window can open: no QT_QPA_PLATFORM, no "-platform" on the command
    // line (`platformNamed`), and neither DISPLAY nor WAYLAND_DISPLAY set. Empty
    // when a window system may be there.
    static QString missing(bool platformNamed);

    // For the construction of the application: a window system that cannot be
    // reached (a DISPLAY no X server answers) is told in the program's words and
    // ends the program with exit code 1; Qt's own lines about its window-system
    // plugins are not shown. Holds until the object goes.
    class Guard {
    public:
        Guard();
        ~Guard();
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
    };

    // The sentence told when the windows cannot open for `why`.
    static QString sentence(const QString &why);
};

} // namespace mq
