#pragma once

#include <Qt>

#include "forms/gestures.h"

namespace qt {

using forms::fire;

// The forms runtime's mouse buttons (forms::MouseButton, summed) of Qt's, and Qt's of them.
int formsButtons(Qt::MouseButtons buttons);
Qt::MouseButtons qtButtons(int buttons);
// Qt's button of one of the runtime's, the left one for any other code.
Qt::MouseButton qtButton(int button);

}  // namespace qt
