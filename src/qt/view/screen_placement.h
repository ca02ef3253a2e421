#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace qt {

// Where a window whose frame is FRAME is shown: where it stands when any part of it is on one
// of SCREENS, else moved onto the nearest screen by the least distance, as window managers
// place a window from a monitor that is gone (a window larger than that screen at its top-left
// corner). With no screens it stays.
QPoint placedOnScreens(const QRect& frame, const QList<QRect>& screens);

// The geometry of every screen of the display, in pixels.
QList<QRect> screenRects();

}  // namespace qt
