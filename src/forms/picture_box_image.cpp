/*
 * Composes a picture box's drawing area pixel by pixel, without the view: an opaque background
 * first, then the picture blended over it.
 */
#include "forms/picture_box_image.h"

#include <algorithm>

namespace forms {

namespace {

// Swaps red and blue and makes the colour opaque: 0x000000FF becomes 0xFFFF0000.
std::uint32_t argbOf(Colour colour) {
  std::uint32_t red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

// Weights each channel by the upper pixel's alpha: 255 over 0 at alpha 128 gives 128.
std::uint32_t blend(std::uint32_t under, std::uint32_t over) {
  std::uint32_t alpha = over >> 24;
  std::uint32_t result = 0xFF000000u;
  for (int shift : {0, 8, 16}) {
    std::uint32_t a = (under >> shift) & 0xFF, b = (over >> shift) & 0xFF;
    result |= ((b * alpha + a * (255 - alpha)) / 255) << shift;
  }
  return result;
}

}  // namespace

Bitmap pictureBoxImage(const Control& box) {
  int border = box.borderStyle() == 1 ? 1 : 0;
  Bitmap image;
  // A bordered box 300 twips wide leaves 20 - 2 = 18 pixels; tiny boxes stop at 0.
  image.width = std::max(0, box.width() / kTwipsPerPixel - 2 * border);
  image.height = std::max(0, box.height() / kTwipsPerPixel - 2 * border);
  image.argb.assign(static_cast<size_t>(image.width) * image.height, argbOf(box.backColor()));
  if (!box.picture()) return image;
  const Bitmap& picture = box.picture()->bitmap;
  // The smaller extents clip a large picture and leave background around a small one.
  for (int y = 0; y < std::min(image.height, picture.height); ++y) {
    for (int x = 0; x < std::min(image.width, picture.width); ++x) {
      std::uint32_t& pixel = image.argb[static_cast<size_t>(y) * image.width + x];
      pixel = blend(pixel, picture.argb[static_cast<size_t>(y) * picture.width + x]);
    }
  }
  return image;
}

}  // namespace forms
