/*
 * Lends keycodes without symbols to characters that need a key. The constructor collects them,
 * keyFor reuses a key already carrying the keysym or has bind change the next in turn, and the
 * destructor empties those that were bound. The unread flags decide when bind must wait for the
 * target.
 */
#include "platform/system/spare_keys.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<KeyCode> emptyKeys(Display* display) {
  int lowest = 0, highest = 0, width = 0;
  XDisplayKeycodes(display, &lowest, &highest);
  KeySym* map = XGetKeyboardMapping(display, lowest, highest - lowest + 1, &width);
  std::vector<KeyCode> keys;
  if (map == nullptr) return keys;
  for (int code = lowest; code <= highest; ++code) {
    const KeySym* symbols = map + (code - lowest) * width;
    if (std::all_of(symbols, symbols + width, [](KeySym s) { return s == NoSymbol; })) {
      keys.push_back(static_cast<KeyCode>(code));
    }
  }
  XFree(map);
  return keys;
}

}  // namespace

SpareKeys::SpareKeys(Display* display, std::function<void()> waitUntilRead)
    : display_(display), waitUntilRead_(std::move(waitUntilRead)) {
  for (const KeyCode code : emptyKeys(display)) keys_.push_back(Key{code});
}

SpareKeys::~SpareKeys() {
  for (Key& key : keys_) {
    if (key.carried == NoSymbol) continue;
    KeySym nothing = NoSymbol;
    XChangeKeyboardMapping(display_, key.code, 1, &nothing, 1);
  }
  XSync(display_, False);
}

KeyCode SpareKeys::keyFor(KeySym keysym) {
  if (keys_.empty()) return 0;
  auto lent = std::ranges::find(keys_, keysym, &Key::carried);
  if (lent == keys_.end()) {
    lent = keys_.begin() + next_;
    next_ = (next_ + 1) % keys_.size();
    bind(*lent, keysym);
  }
  // Set after bind, whose wait clears the flags of all keys, this one included.
  lent->unread = true;
  return lent->code;
}

void SpareKeys::bind(Key& key, KeySym keysym) {
  if (key.unread) {
    waitUntilRead_();
    // One wait covers all keys lent so far: with two spare keys, four different characters wait at
    // the third only.
    for (Key& each : keys_) each.unread = false;
  }
  // One keysym alone would read as its small letter unshifted.
  KeySym levels[] = {keysym, keysym};
  XChangeKeyboardMapping(display_, key.code, 2, levels, 1);
  // The server must have the new mapping before the caller presses the key.
  XSync(display_, False);
  key.carried = keysym;
}

}  // namespace platform
