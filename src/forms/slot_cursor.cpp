#include "forms/slot_cursor.h"

namespace forms {

int SlotCursor::step(Key key) const {
  switch (key) {
    case Key::Left:
      return -1;
    case Key::Right:
      return 1;
    case Key::Up:
      return -columns_;
    case Key::Down:
      return columns_;
    default:
      return 0;
  }
}

std::optional<int> SlotCursor::settled(const Shows& shows) const {
  for (int slot = index_ < count_ ? index_ : count_ - 1; slot >= 0; --slot) {
    if (shows(slot)) return slot;
  }
  for (int slot = index_ + 1; slot < count_; ++slot) {
    if (shows(slot)) return slot;
  }
  return std::nullopt;
}

std::optional<int> SlotCursor::move(int step, bool framed, const Shows& shows) {
  const std::optional<int> at = settled(shows);
  if (!at) return std::nullopt;
  index_ = *at;
  const int next = index_ + step;
  if (framed && next >= 0 && next < count_ && shows(next)) index_ = next;
  return index_;
}

}  // namespace forms
