/*
 * Probes the display by opening a connection and closing it at once, keeping nothing.
 */
#include "platform/x_display.h"

#include <X11/Xlib.h>

namespace platform {

bool xDisplayReachable() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XCloseDisplay(display);
  return true;
}

}  // namespace platform
