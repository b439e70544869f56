#pragma once
#include <span>

namespace mq {

// What a button or menu entry of the main window does.
enum class MainAction {
    OpenForm,   // target: the form name; opens a fresh window modally
    Calculator, // starts the system calculator
    WebAddress, // target: the settings key of its web address
    Exit,       // closes the main window (which asks first)
    SubMenu,    // a menu-bar entry that only opens its sub-menu
    Separator,  // a line between the entries of a sub-menu
};

// One button of the main window; positions and sizes in twips from the top left of
// the client area.
struct MainButton {
    const char *name;
    const char *caption; // UTF-8
    int left, top, width, height;
    MainAction action;
    const char *target;
};

// One entry of the menu bar (under == nullptr) or of a sub-menu.
struct MainMenuEntry {
    const char *name;
    const char *caption; // UTF-8
    const char *under;
    MainAction action;
    const char *target;
};

std::span<const MainButton> mainButtons();
std::span<const MainMenuEntry> mainMenu();

} // namespace mq
