#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <vector>

namespace platform {

// The keys of the keyboard map that carry nothing, lent to the characters that no key carries
// while a text is typed. A key carries its character at both shift levels, so that a capital
// stays one. Keys are lent in turn, and a key pressed since the target last read its keys is
// given another character only after WAIT_UNTIL_READ: a program reads a key with the map of
// the moment it reads it. The keys carry nothing again once this goes, which is when the target
// has read them all.
class SpareKeys {
 public:
  SpareKeys(Display* display, std::function<void()> waitUntilRead);
  ~SpareKeys();
  SpareKeys(const SpareKeys&) = delete;
  SpareKeys& operator=(const SpareKeys&) = delete;

  // The key that types KEYSYM, about to be pressed; 0 when the keyboard has no spare key.
  KeyCode keyFor(KeySym keysym);

 private:
  struct Key {
    KeyCode code;
    KeySym carried = NoSymbol;
    bool unread = false;
  };

  void bind(Key& key, KeySym keysym);

  Display* display_;
  std::function<void()> waitUntilRead_;
  std::vector<Key> keys_;
  std::size_t next_ = 0;
};

}  // namespace platform
