/*
 * Finds a window's entry in an access guide, and a control's name in that entry, by linear search
 * for an exact match.
 */
#include "qt/view/window_access.h"

#include <algorithm>

namespace qt {

const WindowAccess* accessOf(const AccessGuide& guide, std::string_view window) {
  auto found = std::find_if(guide.begin(), guide.end(), [window](const WindowAccess& access) {
    return access.window == window;
  });
  // Points into the guide, so it lasts only while the guide is unchanged.
  return found == guide.end() ? nullptr : &*found;
}

// Accepts the nullptr of accessOf(), so the two calls can be chained.
std::string_view nameOf(const WindowAccess* access, std::string_view control) {
  if (!access) return {};
  for (const ControlName& entry : access->names) {
    if (entry.control == control) return entry.name;
  }
  return {};
}

}  // namespace qt
