#pragma once
#include <QString>

namespace mq {

class DataGrid;
class FormWindow;
class View;

// The search by the initials of the company name (`gsmczmjc`) that the customer
// windows share: an empty search box (blanks are not empty) asks for the
// initials; otherwise the trimmed text is looked for anywhere in the initials,
// letter case aside, and the grid shows what was found; finding nothing asks
// whether to search again.
class InitialsSearch {
public:
    enum class Outcome {
        NoText,      // the user was asked for initials; the focus is in the search box
        Found,       // the view and grid hold the customers found, the first one current
        SearchAgain, // nothing found, the user answered Yes
        GiveUp,      // nothing found, the user answered No
        Unread,      // the customers could not be read: the user was told, the grid holds none
    };

    static Outcome run(FormWindow &window, View &view, DataGrid &grid, const QString &searchBox);
};

} // namespace mq
