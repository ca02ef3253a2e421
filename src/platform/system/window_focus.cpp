#include "platform/system/window_focus.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kSettleTime = 100ms;

// The 32-bit items of a window's property of TYPE; empty when it has none.
std::vector<unsigned long> propertyItems(Display* display, Window window, const char* name, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(display, name, False);
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format,
                         &count, &remaining, &data) != Success) {
    return {};
  }
  std::vector<unsigned long> items;
  if (data != nullptr && actualType == type && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    items.assign(values, values + count);
  }
  if (data != nullptr) XFree(data);
  return items;
}

Window parentOf(Display* display, Window window) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
  if (children != nullptr) XFree(children);
  return parent;
}

bool isViewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

}  // namespace

bool holdsFocus(Display* display, Window window) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  // None and PointerRoot are 0 and 1: the keys would go to no window, or to the one under the
  // pointer, whichever that is.
  if (focus == None || focus == PointerRoot) return false;
  for (Window at = focus; at != 0; at = parentOf(display, at)) {
    if (at == window) return true;
  }
  return false;
}

bool windowManagerRuns(Display* display) {
  const auto check =
      propertyItems(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  if (check.size() != 1) return false;
  const auto own = propertyItems(display, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  return own.size() == 1 && own[0] == check[0];
}

bool managerActivates(Display* display) {
  if (!windowManagerRuns(display)) return false;
  const auto supported =
      propertyItems(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM);
  return std::ranges::count(supported, XInternAtom(display, "_NET_ACTIVE_WINDOW", False)) > 0;
}

Window activeWindow(Display* display) {
  const auto active =
      propertyItems(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  return active.size() == 1 ? active[0] : 0;
}

bool focusDirectly(Display* display, Window window) {
  if (!isViewable(display, window)) return false;
  XRaiseWindow(display, window);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  if (!holdsFocus(display, window)) return false;
  // A window manager that keeps the focus to itself (weston's for Xwayland) takes it back
  // as soon as it hears of the change.
  std::this_thread::sleep_for(kSettleTime);
  return holdsFocus(display, window);
}

}  // namespace platform
