#pragma once
#include <QString>
#include <span>

namespace mq {

enum class Kind { Label, TextBox, Button, CheckBox, Option, Frame, Grid, Tabs, Combo, List, Progress, Line, Spin, Image };

// One control of a window's control table. Positions and sizes in twips from the
// top left of the parent's client area (the window, a frame or a tab page).
struct ControlSpec {
    Kind kind;
    const char *name;     // objectName: "Text7", "Command3", ...
    QString caption;      // caption or initial text; Tabs, Combo, List: items split at '|'
                          // (tab pages are named "<name>.<index>", from 0)
    int left = 0, top = 0, width = 0, height = 0;
    const char *parent = nullptr; // objectName of a frame or tab page, or nullptr for the window
    const char *font = nullptr;   // font name, nullptr: the window's font
    double fontSize = 0;          // points; 0: the window's size
    unsigned flags = 0;           // ControlFlag bits
};

enum ControlFlag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Bold = 1u << 2,
    Multiline = 1u << 3,
    ReadOnly = 1u << 4,
    Underlined = 1u << 5,
    Blue = 1u << 6,
    Checked = 1u << 7,
    Password = 1u << 8,
    AlignRight = 1u << 9,
};

using ControlTable = std::span<const ControlSpec>;

} // namespace mq
