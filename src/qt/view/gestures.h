#pragma once

#include "forms/control.h"

namespace qt {

// The events of a left click at the control's centre, as the mouse gives them: mouse down,
// mouse up, click.
void clickControl(forms::Control& control);
// The events of a double click at the control's centre: mouse down, mouse up, click,
// double-click and, while the window is still open, mouse up.
void doubleClickControl(forms::Control& control);

}  // namespace qt
