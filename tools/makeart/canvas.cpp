/*
 * Implements the colour arithmetic and the pixel grid that pictures are drawn on. Lines go through
 * rect, which clips its bounds once, while blit goes through set, which checks each pixel. Drawing
 * replaces what was there, without blending: a pixel is either opaque or transparent.
 */
#include "canvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace makeart {

Colour parseColour(std::string_view hex) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  // Parsing stops at the first character that is no hex digit, so "12GG34" has the right length
  // but fails on the end pointer.
  if (hex.size() != 6 || error != std::errc{} || end != hex.data() + hex.size())
    throw std::runtime_error("not a colour (RRGGBB): " + std::string(hex));
  // The casts keep the low eight bits: FF8000 shifted by 8 is FF80, which leaves 80.
  return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value)};
}

// The weights add up to 1000, so white gives exactly 255.
int luminance(Colour c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }

Colour mix(Colour a, Colour b, double t) {
  const auto channel = [t](int from, int to) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {
  if (width <= 0 || height <= 0) throw std::runtime_error("a picture needs a positive size");
}

void Canvas::set(int x, int y, Colour c) {
  if (inside(x, y)) pixels_[index(x, y)] = {c, true};
}

void Canvas::erase(int x, int y) {
  if (inside(x, y)) pixels_[index(x, y)] = {};
}

void Canvas::rect(int x, int y, int w, int h, Colour c) {
  // The bounds are clipped before the loops, so the index stays in range, and a width or height of
  // zero or less draws nothing.
  for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row)
    for (int column = std::max(x, 0); column < std::min(x + w, width_); ++column)
      pixels_[index(column, row)] = {c, true};
}

// Both ends are included: 2 to 5 is four pixels.
void Canvas::hline(int x1, int x2, int y, Colour c) { rect(x1, y, x2 - x1 + 1, 1, c); }

void Canvas::vline(int x, int y1, int y2, Colour c) { rect(x, y1, 1, y2 - y1 + 1, c); }

void Canvas::blit(const Canvas& src, int x, int y) {
  for (int row = 0; row < src.height(); ++row)
    for (int column = 0; column < src.width(); ++column)
      if (src.at(column, row).opaque) set(x + column, y + row, src.at(column, row).colour);
}

Canvas Canvas::mirrored() const {
  Canvas out(width_, height_);
  for (int row = 0; row < height_; ++row)
    for (int column = 0; column < width_; ++column)
      out.pixels_[out.index(width_ - 1 - column, row)] = at(column, row);
  return out;
}

}  // namespace makeart
