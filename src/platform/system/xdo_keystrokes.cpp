#include "platform/system/keystrokes.h"

// xdo.h declares C functions without saying so to C++.
extern "C" {
#include <xdo.h>
}

#include <X11/Xlib.h>
#include <stdlib.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "platform/formats/title_pattern.h"
#include "platform/formats/utf8_locale.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Window managers take a moment to honour an activation; a window that is not active by then
// is taken as refused.
constexpr auto kActivationWait = 2s;
constexpr auto kActivationPoll = 20ms;
// Between key presses, so that slow programs keep up.
constexpr useconds_t kKeyDelayMicroseconds = 12000;

struct XdoFree {
  void operator()(xdo_t* xdo) const { xdo_free(xdo); }
};
using Xdo = std::unique_ptr<xdo_t, XdoFree>;

// Null when there is no X display to talk to.
Xdo openXdo() {
  const char* display = getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return nullptr;
  Display* connection = XOpenDisplay(display);
  if (connection == nullptr) return nullptr;
  return Xdo(xdo_new_with_opened_display(connection, display, true));
}

std::string windowName(const xdo_t* xdo, Window window) {
  unsigned char* name = nullptr;
  int length = 0, type = 0;
  if (xdo_get_window_name(xdo, window, &name, &length, &type) != XDO_SUCCESS || name == nullptr) {
    return "";
  }
  std::string text(reinterpret_cast<char*>(name), length);
  XFree(name);
  return text;
}

bool isViewable(const xdo_t* xdo, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(xdo->xdpy, window, &attributes) && attributes.map_state == IsViewable;
}

// The pattern search ignores case, so each hit's title is compared once more; a window on
// screen is preferred to a hidden one of the same title.
std::optional<Window> windowTitled(const xdo_t* xdo, const std::string& title) {
  const std::string pattern = titleSearchPattern(title);
  xdo_search_t search{};
  search.winname = pattern.c_str();
  search.searchmask = SEARCH_NAME;
  search.max_depth = -1;
  search.require = xdo_search_t::SEARCH_ANY;
  Window* found = nullptr;
  unsigned int count = 0;
  xdo_search_windows(xdo, &search, &found, &count);
  std::vector<Window> exact;
  for (unsigned int i = 0; i < count; ++i) {
    if (windowName(xdo, found[i]) == title) exact.push_back(found[i]);
  }
  free(found);
  for (const Window window : exact) {
    if (isViewable(xdo, window)) return window;
  }
  if (exact.empty()) return std::nullopt;
  return exact.front();
}

bool isActive(const xdo_t* xdo, Window window) {
  Window active = 0;
  return xdo_get_active_window(xdo, &active) == XDO_SUCCESS && active == window;
}

bool becomesActive(const xdo_t* xdo, Window window) {
  const auto deadline = std::chrono::steady_clock::now() + kActivationWait;
  while (!isActive(xdo, window)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kActivationPoll);
  }
  return true;
}

class XdoKeystrokes : public Keystrokes {
 public:
  Result<void> activate(const std::string& title) override {
    target_.reset();
    if (!xdo_) xdo_ = openXdo();
    if (!xdo_) return Failure{"no X display to send keystrokes to"};
    const std::optional<Window> window = windowTitled(xdo_.get(), title);
    if (!window) return Failure{"no window titled \"" + title + "\""};
    if (xdo_activate_window(xdo_.get(), *window) != XDO_SUCCESS) {
      return Failure{"the window \"" + title + "\" cannot be activated"};
    }
    if (!becomesActive(xdo_.get(), *window)) {
      return Failure{"the window \"" + title + "\" did not become active"};
    }
    target_ = window;
    return {};
  }

  // The keys go through XTEST like a real keyboard's: programs often ignore keys sent to a
  // window directly, and the target has just been checked to hold the focus.
  void type(const std::string& text) override {
    if (!target_ || !isActive(xdo_.get(), *target_)) return;
    // libxdo decodes the text with the thread's multibyte locale; ours may be "C".
    const Utf8LocaleInUse decoding;
    xdo_enter_text_window(xdo_.get(), CURRENTWINDOW, text.c_str(), kKeyDelayMicroseconds);
    XSync(xdo_->xdpy, False);
  }

 private:
  Xdo xdo_;
  std::optional<Window> target_;
};

}  // namespace

std::unique_ptr<Keystrokes> makeXdoKeystrokes() { return std::make_unique<XdoKeystrokes>(); }

}  // namespace platform
