#pragma once

#include <X11/Xlib.h>

namespace platform {

// Returns once the program behind WINDOW has read every event that reached it so far. It is
// asked through the window manager's ping (_NET_WM_PING), which it answers in the order of its
// events; a program that does not answer pings is given a fixed time instead.
void waitUntilRead(Display* display, Window window);

}  // namespace platform
