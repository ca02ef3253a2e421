#pragma once

#include <QRect>

#include "forms/types.h"

class QPainter;

namespace qt {

// Draws the picture stretched to TARGET (logical pixels): at its own size from its bitmap, else
// from its whole, which an icon has for a screen with more device pixels and a picture larger
// than any control for any other size. Pixels stay even at any scale: each takes the same share
// of the device pixels, repeated at whole-number scales, blended with its neighbour only where
// its edge falls inside a device pixel. Where there is no memory to draw it, nothing is drawn.
void drawPicture(QPainter& painter, const QRect& target, const forms::Picture& picture);

}  // namespace qt
