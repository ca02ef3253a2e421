#pragma once

#include <QPoint>

#include "forms/control.h"

namespace qt {

// True when a graphical control takes the mouse at this point of its container (pixels).
bool hits(const forms::Control& control, QPoint point);

}  // namespace qt
