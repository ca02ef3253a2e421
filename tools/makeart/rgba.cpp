/*
 * Converts between drawn canvases and RGBA images of another size. reduce shrinks an oversized
 * drawing by averaging square blocks, and enlarge repeats pixels without blending. Both fill their
 * pixels row by row, the order RgbaImage::at relies on.
 */
#include "rgba.h"

#include <stdexcept>

namespace makeart {
namespace {

Rgba average(const Canvas& picture, int left, int top, int detail) {
  int opaque = 0, r = 0, g = 0, b = 0;
  for (int y = top; y < top + detail; ++y)
    for (int x = left; x < left + detail; ++x) {
      const Pixel& pixel = picture.at(x, y);
      if (!pixel.opaque) continue;
      ++opaque;
      r += pixel.colour.r;
      g += pixel.colour.g;
      b += pixel.colour.b;
    }
  // Without an opaque pixel there is no colour to average, and share would divide by zero.
  if (opaque == 0) return {};
  const auto share = [opaque](int sum) {
    // Adding half the divisor rounds to nearest: a sum of 5 over 2 pixels gives 3.
    return static_cast<std::uint8_t>((sum + opaque / 2) / opaque);
  };
  const int area = detail * detail;
  // With a detail of 2 and 3 opaque pixels, alpha is (765 + 2) / 4 = 191.
  return {share(r), share(g), share(b),
          static_cast<std::uint8_t>((255 * opaque + area / 2) / area)};
}

}  // namespace

RgbaImage reduce(const Canvas& picture, int detail) {
  // The test for zero comes first because the remainders divide by detail.
  if (detail <= 0 || picture.width() % detail != 0 || picture.height() % detail != 0)
    throw std::runtime_error("a picture reduces only by a whole divisor of its size");
  RgbaImage out{picture.width() / detail, picture.height() / detail, {}};
  out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.pixels.push_back(average(picture, x * detail, y * detail, detail));
  return out;
}

RgbaImage enlarge(const RgbaImage& image, int factor) {
  if (factor <= 0) throw std::runtime_error("a picture enlarges only by a whole factor");
  RgbaImage out{image.width * factor, image.height * factor, {}};
  out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.pixels.push_back(image.at(x / factor, y / factor));
  return out;
}

}  // namespace makeart
