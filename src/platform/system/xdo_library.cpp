#include "platform/system/xdo_library.h"

#include <dlfcn.h>

#include <optional>

namespace platform {
namespace {

constexpr const char* kLibraryFile = "libxdo.so.3";

template <typename Function>
bool find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<XdoLibrary> load() {
  void* library = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  XdoLibrary xdo{};
  if (find(library, "xdo_new_with_opened_display", xdo.newWithOpenedDisplay) &&
      find(library, "xdo_free", xdo.free) && find(library, "xdo_search_windows", xdo.searchWindows) &&
      find(library, "xdo_get_window_name", xdo.getWindowName) &&
      find(library, "xdo_activate_window", xdo.activateWindow) &&
      find(library, "xdo_send_keysequence_window_list_do", xdo.sendKeys)) {
    return xdo;
  }
  dlclose(library);
  return std::nullopt;
}

}  // namespace

const XdoLibrary* xdoLibrary() {
  static const std::optional<XdoLibrary> library = load();
  return library ? &*library : nullptr;
}

}  // namespace platform
