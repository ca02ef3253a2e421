/*
 * Checks how arrow keys move a cursor over twelve slots, four to a row, when only some show a
 * picture. Keys go through step, which gives an offset, and move, which applies it where the
 * target shows a picture; settled is read for pages of different lengths. A small function tells
 * which slots show one, so no window is needed.
 */
#include "forms/slot_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using forms::Key;

// Twelve slots, four a row; the first SHOWN of them show a picture.
struct Case {
  std::string name;
  int shown;
  std::vector<Key> keys;
  std::optional<int> at;
};

TEST(SlotCursor, ArrowsMoveAmongTheSlotsThatShowAPicture) {
  const std::vector<Case> cases = {
      {"the first arrow shows the cursor where it is", 12, {Key::Right}, 0},
      {"then each arrow moves it", 12, {Key::Right, Key::Right, Key::Right, Key::Down}, 6},
      {"up from the first row stays", 12, {Key::Down, Key::Up, Key::Up}, 0},
      {"left from slot 0 stays", 12, {Key::Left, Key::Left}, 0},
      {"down onto a slot without a picture stays", 6, {Key::Down, Key::Down, Key::Down}, 4},
      {"right past the last picture stays", 3, {Key::Right, Key::Right, Key::Right, Key::Right}, 2},
      {"right moves on to the next row", 12, {Key::Down, Key::Right, Key::Right, Key::Right, Key::Right}, 4},
      {"no picture, no cursor", 0, {Key::Right, Key::Down}, std::nullopt},
  };
  for (const Case& c : cases) {
    forms::SlotCursor cursor(12, 4);
    const forms::SlotCursor::Shows shows = [&c](int slot) { return slot < c.shown; };
    std::optional<int> at;
    bool framed = false;
    for (Key key : c.keys) {
      // With no frame shown yet, the first arrow only reveals the cursor: Right, Right, Right,
      // Down gives 0, 1, 2, 6.
      at = cursor.move(cursor.step(key), framed, shows);
      framed = framed || at.has_value();
    }
    EXPECT_EQ(at, c.at) << c.name;
  }
}

TEST(SlotCursor, AShorterPageSettlesTheCursorOnItsLastPicture) {
  forms::SlotCursor cursor(12, 4);
  cursor.moveTo(10);
  EXPECT_EQ(cursor.settled([](int slot) { return slot < 3; }), 2);
  // Settling on 2 did not move the cursor itself, so 10 comes back.
  EXPECT_EQ(cursor.settled([](int) { return true; }), 10) << "a full page again";
  EXPECT_EQ(cursor.settled([](int slot) { return slot == 11; }), 11) << "the first after it";
  EXPECT_EQ(cursor.step(Key::Return), 0);
  // One row up is four slots back.
  EXPECT_EQ(cursor.step(Key::Up), -4);
}

}  // namespace
