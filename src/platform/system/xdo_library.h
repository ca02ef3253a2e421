#pragma once

// xdo.h declares C functions without saying so to C++.
extern "C" {
#include <xdo.h>
}

namespace platform {

// The functions of libxdo that the keystrokes use. The program does not link the library: it is
// looked for at the first send, so that a run that sends nothing never loads it (nor XTEST and
// the rest that it brings), and a machine without it types nothing.
struct XdoLibrary {
  decltype(&xdo_new_with_opened_display) newWithOpenedDisplay;
  decltype(&xdo_free) free;
  decltype(&xdo_search_windows) searchWindows;
  decltype(&xdo_get_window_name) getWindowName;
  decltype(&xdo_activate_window) activateWindow;
  decltype(&xdo_send_keysequence_window_list_do) sendKeys;
};

// The library Debian ships (libxdo3), loaded at the first call and kept; null when it or one of
// its functions cannot be found.
const XdoLibrary* xdoLibrary();

}  // namespace platform
