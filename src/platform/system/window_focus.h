#pragma once

#include <X11/Xlib.h>

namespace platform {

// True when the input focus is WINDOW or lies inside it: where the keys pressed now go.
bool holdsFocus(Display* display, Window window);

// True when an EWMH window manager runs, as it announces on the root window by its check
// window; the announcement outlives the manager, so the check window is checked to live.
bool windowManagerRuns(Display* display);

// True when a window manager runs that activates windows on request (_NET_ACTIVE_WINDOW).
bool managerActivates(Display* display);

// The window that the window manager says is active; 0 when it says none.
Window activeWindow(Display* display);

// Activation as the window system itself allows, for a desktop without a window manager's
// activation: WINDOW, on screen, is raised and given the input focus. True when it holds it.
bool focusDirectly(Display* display, Window window);

}  // namespace platform
