#pragma once

#include <cstdint>
#include <map>
#include <set>

namespace forms {

// Tells the presses that a person made on the keyboard from those that only repeat one: a key
// held down repeats its press, a window system may report a repeat as a release and a press at
// the same moment, and a press sent by another program may come without its release. Only a
// fresh press runs the gesture that its key stands for.
class KeyPresses final {
 public:
  // KEY names a key of the keyboard, TIME is the window system's time of the event in
  // milliseconds (0 when it gives none); REPEAT is the window system's own verdict.
  // True when the press is a fresh one.
  bool press(int key, std::uint64_t time, bool repeat);
  void release(int key, std::uint64_t time);
  // The keyboard's focus left the program: the releases of the keys held now go elsewhere.
  void forget();

 private:
  std::set<int> down_;
  std::map<int, std::uint64_t> releasedAt_;
};

}  // namespace forms
