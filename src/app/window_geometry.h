// Places a top-level window by its outer rectangle (frame, caption bar and menu bar included)
// as far as the platform tells the frame's size.
#pragma once

#include <QRect>

class QWidget;

// Moves the window to the rectangle's position and gives it the rectangle's size; once the
// window manager's frame is known, the window shrinks by it so that the outer size holds.
// Without a window manager the window itself has the whole size.
void PlaceWindow(QWidget& window, const QRect& outer);
