/*
 * Copies a bitmap into a QImage row by row; in a bitmap 100 pixels wide, row 2 starts at pixel
 * 200, counted wider than int.
 */
#include "qt/images/bitmap_image.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace qt {

QImage imageOf(const platform::Bitmap& bitmap) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
  if (image.isNull()) return image;
  for (int y = 0; y < bitmap.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    std::copy_n(bitmap.argb.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width,
                bitmap.width, row);
  }
  return image;
}

}  // namespace qt
