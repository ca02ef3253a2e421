#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace makeart {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A picture whose pixels may be partly transparent, as 32-bit icon images keep them.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // row by row, top down
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The picture drawn at `detail` times the size, each detail x detail block averaged into
// one pixel: its colour is that of the opaque pixels in the block and its alpha their share,
// which gives soft edges. With a detail of 1 the pixels stay fully opaque or transparent.
RgbaImage reduce(const Canvas& picture, int detail);

// Each pixel as a factor x factor block, so that pixel art stays sharp.
RgbaImage enlarge(const RgbaImage& image, int factor);

}  // namespace makeart
