/*
 * Converts twips to the nearest whole pixel, halves away from zero; a rectangle's position and
 * size are rounded separately.
 */
#include "qt/view/pixels.h"

#include <cmath>

namespace qt {

int pixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / forms::kTwipsPerPixel));
}

QRect pixelRect(const forms::Control& control) {
  return {pixels(control.left()), pixels(control.top()), pixels(control.width()),
          pixels(control.height())};
}

}  // namespace qt
