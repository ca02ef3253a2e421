#pragma once

#include <functional>
#include <optional>

#include "forms/layout.h"

namespace forms {

// The keyboard's cursor among the slots of a grid, a given number a row, slot 0 first: it stands
// on a slot that shows a picture. The window draws its frame and tells which slots show one.
class SlotCursor final {
 public:
  using Shows = std::function<bool(int slot)>;

  SlotCursor(int count, int columns) : count_(count), columns_(columns < 1 ? 1 : columns) {}

  // The step an arrow key takes; 0 for any other key.
  int step(Key key) const;
  // Where the cursor is shown: its slot when that shows a picture, else the nearest before it
  // that does, else the first after it; nullopt while none does. A page with fewer pictures
  // moves it back only while that page is shown.
  std::optional<int> settled(const Shows& shows) const;
  // Settles the cursor, then, once it is FRAMED already, takes STEP when the slot there shows a
  // picture; the slot under it now.
  std::optional<int> move(int step, bool framed, const Shows& shows);
  // Puts the cursor on SLOT, to be settled from there.
  void moveTo(int slot) { index_ = slot; }

 private:
  int count_;
  int columns_;
  int index_ = 0;
};

}  // namespace forms
