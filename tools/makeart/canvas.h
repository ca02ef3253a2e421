#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace makeart {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
  friend auto operator<=>(const Colour&, const Colour&) = default;
};

// RRGGBB, as in the artwork sources.
Colour parseColour(std::string_view hex);
// Perceived brightness, 0..255.
int luminance(Colour c);
// The colour t (0..1) of the way from a to b.
Colour mix(Colour a, Colour b, double t);

inline constexpr Colour kBlack{0x00, 0x00, 0x00};
inline constexpr Colour kDarkGrey{0x80, 0x80, 0x80};
inline constexpr Colour kLightGrey{0xC0, 0xC0, 0xC0};
inline constexpr Colour kWhite{0xFF, 0xFF, 0xFF};

struct Pixel {
  Colour colour = {};
  bool opaque = false;
};

// A picture being drawn; pixels start transparent and drawing outside it is clipped.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }

  void set(int x, int y, Colour c);
  void erase(int x, int y);
  void fill(Colour c) { rect(0, 0, width_, height_, c); }
  void rect(int x, int y, int w, int h, Colour c);
  void hline(int x1, int x2, int y, Colour c);
  void vline(int x, int y1, int y2, Colour c);
  // Copies the opaque pixels of src with its top left corner at x, y.
  void blit(const Canvas& src, int x, int y);
  Canvas mirrored() const;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace makeart
