#pragma once

class QColor;
class QLineEdit;
class QPalette;
class QWidget;

namespace mq {

// A locked editor box: its text stays readable, selectable and copyable (a
// read-only box, not a disabled one), and it is drawn on the read-only ground
// of the window's palette, so that it does not look like a box that takes
// typing. Unlocking gives the box back its own look.
void setBoxLocked(QLineEdit *box, bool locked);

// Only the look: `w` drawn on the read-only ground, or on its own again.
void setLockedLook(QWidget *w, bool locked);

// The read-only ground of a palette: its disabled base colour, or the window
// colour where the style draws disabled boxes on the ordinary base.
QColor lockedGround(const QPalette &palette);

} // namespace mq
