#include "forms/key_presses.h"

namespace forms {

bool KeyPresses::press(int key, std::uint64_t time, bool repeat) {
  const auto released = releasedAt_.find(key);
  const bool releasedJustNow = time != 0 && released != releasedAt_.end() && released->second == time;
  const bool fresh = !repeat && !down_.contains(key) && !releasedJustNow;
  down_.insert(key);
  return fresh;
}

void KeyPresses::release(int key, std::uint64_t time) {
  down_.erase(key);
  releasedAt_[key] = time;
}

void KeyPresses::forget() { down_.clear(); }

}  // namespace forms
