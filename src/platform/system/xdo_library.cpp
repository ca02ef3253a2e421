/*
 * Binds libxdo's functions at run time and hands out one shared table of them.
 */
#include "platform/system/xdo_library.h"

#include "platform/system/run_time_library.h"

namespace platform {
namespace {

std::optional<XdoLibrary> load() {
  return loadLibrary<XdoLibrary>(
      "libxdo.so.3", RTLD_NOW | RTLD_LOCAL, [](const FunctionFinder& find, XdoLibrary& xdo) {
        // The chain stops at the first name not found, so a partly filled table never counts as
        // loaded.
        return find("xdo_new_with_opened_display", xdo.newWithOpenedDisplay) &&
               find("xdo_free", xdo.free) && find("xdo_search_windows", xdo.searchWindows) &&
               find("xdo_get_window_name", xdo.getWindowName) &&
               find("xdo_activate_window", xdo.activateWindow) &&
               find("xdo_send_keysequence_window_list_do", xdo.sendKeys);
      });
}

}  // namespace

const XdoLibrary* xdoLibrary() {
  // Initialised once even when threads race here; a failed load is kept too, so later calls return
  // null without trying again.
  static const std::optional<XdoLibrary> library = load();
  return library ? &*library : nullptr;
}

}  // namespace platform
