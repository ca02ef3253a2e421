#include "qt/view/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>

namespace qt {

namespace {

// How far apart two ranges are along one axis; 0 when they overlap.
std::int64_t gap(int firstBegin, int firstEnd, int secondBegin, int secondEnd) {
  if (firstEnd < secondBegin) return std::int64_t{secondBegin} - firstEnd;
  if (secondEnd < firstBegin) return std::int64_t{firstBegin} - secondEnd;
  return 0;
}

// The square of the distance between the two rectangles' nearest points.
std::int64_t distance(const QRect& a, const QRect& b) {
  const std::int64_t dx = gap(a.left(), a.right(), b.left(), b.right());
  const std::int64_t dy = gap(a.top(), a.bottom(), b.top(), b.bottom());
  return dx * dx + dy * dy;
}

// The start of a window of LENGTH at BEGIN, brought within [LOW, HIGH]; the low end first.
int within(int begin, int length, int low, int high) {
  return std::max(low, std::min(begin, high - length + 1));
}

}  // namespace

QPoint placedOnScreens(const QRect& frame, const QList<QRect>& screens) {
  if (screens.isEmpty()) return frame.topLeft();
  const QRect* nearest = &screens.front();
  for (const QRect& screen : screens) {
    if (screen.intersects(frame)) return frame.topLeft();
    if (distance(frame, screen) < distance(frame, *nearest)) nearest = &screen;
  }
  return {within(frame.left(), frame.width(), nearest->left(), nearest->right()),
          within(frame.top(), frame.height(), nearest->top(), nearest->bottom())};
}

QList<QRect> screenRects() {
  QList<QRect> rects;
  for (const QScreen* screen : QGuiApplication::screens()) rects.push_back(screen->geometry());
  return rects;
}

}  // namespace qt
