#pragma once
#include <QPixmap>

namespace mq {

// Pictures drawn in code, so the program needs no image files.

// The main window's background: 1024 x 768 pixels, a soft gradient with a faint
// pattern, drawn from the top left of the client area.
QPixmap mainBackground();
// The about box's two pictures: a parcel (the program) and a globe (the web site).
QPixmap parcelPicture(int size);
QPixmap globePicture(int size);

} // namespace mq
