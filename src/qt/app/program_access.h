#pragma once

#include "qt/view/window_access.h"

namespace qt {

// The program's windows for a person at the keyboard or with a screen reader: each key runs
// the gesture of the mouse that it stands for, and the picture buttons and lists are named
// after what they do.
const AccessGuide& programAccess();

}  // namespace qt
