/*
 * Ties an X connection to an object's life; a refused connection stays null.
 */
#include "platform/system/x_display.h"

#include <X11/Xlib.h>

namespace platform {

XDisplay::XDisplay() : display_(XOpenDisplay(nullptr)) {}

XDisplay::~XDisplay() {
  // XCloseDisplay must not be given null.
  if (display_ != nullptr) XCloseDisplay(display_);
}

}  // namespace platform
