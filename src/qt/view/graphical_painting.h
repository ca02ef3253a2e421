#pragma once

#include "forms/control.h"

class QPainter;

namespace qt {

// Draws a graphical control (image, label, shape, line) on its container's surface.
void paintGraphical(QPainter& painter, const forms::Control& control);

}  // namespace qt
