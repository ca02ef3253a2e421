#include "platform/system/keystrokes.h"

#include "platform/formats/title_pattern.h"
#include "platform/formats/typed_characters.h"
#include "platform/system/spare_keys.h"
#include "platform/system/window_focus.h"
#include "platform/system/window_reading.h"
#include "platform/system/xdo_library.h"

#include <stdlib.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Window managers take a moment to honour an activation; a window that is not active by then
// is taken as refused.
constexpr auto kActivationWait = 2s;
constexpr auto kActivationPoll = 20ms;
// Between key presses, so that slow programs keep up (the pace libxdo kept before).
constexpr auto kKeyDelay = 6ms;

// The keystrokes' own connection looks at windows that may close meanwhile: its errors are
// expected and ignored. Those of any other connection go where they went before.
Display* keystrokeDisplay = nullptr;
XErrorHandler otherErrors = nullptr;

int ignoreOwnErrors(Display* display, XErrorEvent* error) {
  if (display == keystrokeDisplay) return 0;
  return otherErrors != nullptr ? otherErrors(display, error) : 0;
}

struct DisplayClose {
  void operator()(Display* display) const {
    if (display == keystrokeDisplay) keystrokeDisplay = nullptr;
    XCloseDisplay(display);
  }
};
using Connection = std::unique_ptr<Display, DisplayClose>;

// Null when there is no X display to talk to.
Connection openConnection() {
  const char* name = getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return nullptr;
  Connection connection(XOpenDisplay(name));
  if (!connection) return nullptr;
  static std::once_flag handlerInstalled;
  std::call_once(handlerInstalled, [] { otherErrors = XSetErrorHandler(ignoreOwnErrors); });
  keystrokeDisplay = connection.get();
  return connection;
}

struct XdoFree {
  const XdoLibrary* library;
  void operator()(xdo_t* xdo) const { library->free(xdo); }
};
using Xdo = std::unique_ptr<xdo_t, XdoFree>;

std::string windowName(const XdoLibrary& library, const xdo_t* xdo, Window window) {
  unsigned char* name = nullptr;
  int length = 0, type = 0;
  if (library.getWindowName(xdo, window, &name, &length, &type) != XDO_SUCCESS || name == nullptr) {
    return "";
  }
  std::string text(reinterpret_cast<char*>(name), length);
  XFree(name);
  return text;
}

bool isViewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The pattern search ignores case, so each hit's title is compared once more; a window on
// screen is preferred to a hidden one of the same title.
std::optional<Window> windowTitled(const XdoLibrary& library, const xdo_t* xdo,
                                   const std::string& title) {
  const std::string pattern = titleSearchPattern(title);
  xdo_search_t search{};
  search.winname = pattern.c_str();
  search.searchmask = SEARCH_NAME;
  search.max_depth = -1;
  search.require = xdo_search_t::SEARCH_ANY;
  Window* found = nullptr;
  unsigned int count = 0;
  library.searchWindows(xdo, &search, &found, &count);
  std::vector<Window> exact;
  for (unsigned int i = 0; i < count; ++i) {
    if (windowName(library, xdo, found[i]) == title) exact.push_back(found[i]);
  }
  free(found);
  for (const Window window : exact) {
    if (isViewable(xdo->xdpy, window)) return window;
  }
  if (exact.empty()) return std::nullopt;
  return exact.front();
}

// Through the window manager, where it activates on request: true once it calls WINDOW active
// and WINDOW holds the focus.
bool activatedByManager(const XdoLibrary& library, const xdo_t* xdo, Window window) {
  Display* display = xdo->xdpy;
  if (!managerActivates(display)) return false;
  if (library.activateWindow(xdo, window) != XDO_SUCCESS) return false;
  const auto deadline = std::chrono::steady_clock::now() + kActivationWait;
  while (activeWindow(display) != window || !holdsFocus(display, window)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kActivationPoll);
  }
  return true;
}

// The key of the keyboard map that types CHARACTER, with the modifiers and group it needs.
std::optional<charcodemap_t> keyOnKeyboard(const xdo_t* xdo, char32_t character) {
  for (int i = 0; i < xdo->charcodes_len; ++i) {
    const charcodemap_t& key = xdo->charcodes[i];
    if (static_cast<char32_t>(key.key) == character) return key;
  }
  return std::nullopt;
}

class XdoKeystrokes : public Keystrokes {
 public:
  Result<void> activate(const std::string& title) override {
    target_.reset();
    xdo_.reset();
    if (!connection_) connection_ = openConnection();
    if (!connection_) return Failure{"no X display to send keystrokes to"};
    library_ = xdoLibrary();
    if (library_ == nullptr) return Failure{"the keystroke library libxdo cannot be loaded"};
    // Made again for each send: it reads the keyboard map, which the user may have changed.
    xdo_ = Xdo(library_->newWithOpenedDisplay(connection_.get(), DisplayString(connection_.get()),
                                              false),
               XdoFree{library_});
    if (!xdo_) return Failure{"libxdo cannot work on this display"};
    xdo_->quiet = True;
    const std::optional<Window> window = windowTitled(*library_, xdo_.get(), title);
    if (!window) return Failure{"no window titled \"" + title + "\""};
    if (!activatedByManager(*library_, xdo_.get(), *window) &&
        !focusDirectly(connection_.get(), *window)) {
      return Failure{"the window \"" + title + "\" cannot be made the focus"};
    }
    target_ = window;
    return {};
  }

  // The keys go through XTEST like a real keyboard's: programs often ignore keys sent to a
  // window directly. Each goes only while the target holds the focus; typing stops for good
  // once it has lost it. Returns once the target has read them, and only then are the spare
  // keys that typed some of them emptied.
  std::string type(const std::string& text) override {
    if (!target_) return {};
    Display* display = connection_.get();
    const Window target = *target_;
    SpareKeys spareKeys(display, [display, target] { waitUntilRead(display, target); });
    const std::u32string characters = typedCharacters(text);
    std::size_t typed = 0;
    for (; typed < characters.size(); ++typed) {
      const std::optional<charcodemap_t> key = keyFor(characters[typed], spareKeys);
      if (!key || !pressWhileFocused(*key)) {
        target_.reset();
        break;
      }
      std::this_thread::sleep_for(kKeyDelay);
    }
    waitUntilRead(display, target);
    return utf8Of(std::u32string_view(characters).substr(0, typed));
  }

 private:
  std::optional<charcodemap_t> keyFor(char32_t character, SpareKeys& spareKeys) const {
    if (auto key = keyOnKeyboard(xdo_.get(), character)) return key;
    const KeySym keysym = keysymOf(character);
    const KeyCode code = spareKeys.keyFor(keysym);
    if (code == 0) return std::nullopt;
    return charcodemap_t{static_cast<wchar_t>(character), code, keysym, 0, 0, 0};
  }

  // The server serves no other program between the look at the focus and the key, so that no
  // window can take the focus in between.
  bool pressWhileFocused(charcodemap_t key) {
    Display* display = connection_.get();
    XGrabServer(display);
    const bool focused = holdsFocus(display, *target_);
    if (focused) {
      library_->sendKeys(xdo_.get(), CURRENTWINDOW, &key, 1, True, nullptr, 0);
      library_->sendKeys(xdo_.get(), CURRENTWINDOW, &key, 1, False, nullptr, 0);
    }
    XUngrabServer(display);
    XSync(display, False);
    return focused;
  }

  const XdoLibrary* library_ = nullptr;
  Connection connection_;
  Xdo xdo_{nullptr, XdoFree{nullptr}};
  std::optional<Window> target_;
};

}  // namespace

std::unique_ptr<Keystrokes> makeXdoKeystrokes() { return std::make_unique<XdoKeystrokes>(); }

}  // namespace platform
