#pragma once
#include "ui/controlspec.h"

// Short forms for the rows of a control table.
namespace mq::ctl {

inline ControlSpec label(const char *name, const QString &caption, int left, int top, int width, int height = 255,
                         unsigned flags = 0)
{
    return {Kind::Label, name, caption, left, top, width, height, nullptr, nullptr, 0, flags};
}

inline ControlSpec box(const char *name, int left, int top, int width, int height = 315, unsigned flags = 0)
{
    return {Kind::TextBox, name, {}, left, top, width, height, nullptr, nullptr, 0, flags};
}

// A box that only holds a value between steps; never shown.
inline ControlSpec hiddenBox(const char *name)
{
    return {Kind::TextBox, name, {}, 0, 0, 600, 315, nullptr, nullptr, 0, Hidden};
}

inline ControlSpec button(const char *name, const QString &caption, int left, int top, int width, int height,
                          unsigned flags = 0)
{
    return {Kind::Button, name, caption, left, top, width, height, nullptr, nullptr, 0, flags};
}

inline ControlSpec grid(const char *name, int left, int top, int width, int height)
{
    return {Kind::Grid, name, {}, left, top, width, height};
}

// The same control placed inside a frame or tab page.
inline ControlSpec in(const char *parent, ControlSpec c)
{
    c.parent = parent;
    return c;
}

} // namespace mq::ctl
