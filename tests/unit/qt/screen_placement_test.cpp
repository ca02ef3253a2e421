/*
 * These tests give a window frame and a list of screens to placedOnScreens and compare the
 * top-left corner that comes back. A frame that shares even one pixel with a screen keeps its
 * position, and one that touches none moves just far enough to lie inside the nearest.
 */
#include "qt/view/screen_placement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
  const char* name;
  QRect frame;
  QPoint placed;
};

// Two 2560 x 1440 monitors side by side, the right one 200 pixels lower.
TEST(ScreenPlacement, WindowWhollyOffEveryScreenComesToTheNearest) {
  const QList<QRect> screens = {QRect(0, 0, 2560, 1440), QRect(2560, 200, 2560, 1440)};
  // With 313 x 196 at (-312, -195), the last column and row are both 0, so pixel (0, 0) alone is
  // visible and nothing moves. For the gap case, the frame ends at row 149, above the right
  // screen's first row 200, so only y changes.
  const PlacementCase cases[] = {
      {"on the left screen stays", QRect(100, 100, 313, 196), QPoint(100, 100)},
      {"across both screens stays", QRect(2500, 300, 313, 196), QPoint(2500, 300)},
      {"one pixel on a screen stays", QRect(-312, -195, 313, 196), QPoint(-312, -195)},
      {"partly below the left screen stays", QRect(10, 1400, 313, 196), QPoint(10, 1400)},
      {"left of the desktop", QRect(-2000, 500, 313, 196), QPoint(0, 500)},
      {"above the left screen", QRect(700, -900, 313, 196), QPoint(700, 0)},
      {"right of the desktop", QRect(9000, 700, 313, 196), QPoint(5120 - 313, 700)},
      {"above the right screen, in the gap", QRect(3000, 0, 313, 150), QPoint(3000, 200)},
      {"below and right", QRect(7000, 5000, 313, 196), QPoint(5120 - 313, 1640 - 196)},
      {"a left wrapped negative", QRect(-2184, 142, 313, 196), QPoint(0, 142)},
      {"far beyond 16 bits", QRect(143165576, 143165576, 313, 196),
       QPoint(5120 - 313, 1640 - 196)},
      {"larger than the screen: its top-left corner", QRect(-5000, 3000, 3000, 2000),
       QPoint(0, 0)},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qt::placedOnScreens(c.frame, screens), c.placed);
  }
}

TEST(ScreenPlacement, WithoutScreensTheWindowStays) {
  EXPECT_EQ(qt::placedOnScreens(QRect(-9000, 9000, 10, 10), {}), QPoint(-9000, 9000));
}

}  // namespace
