#pragma once

// GIF files made in memory by giflib's encoder, for the picture reader's tests and benchmarks:
// any screen and image size and place, interlacing, a transparent colour, a second image.

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gif_fixtures {

// One image of a GIF file: where it lies on the screen, and its pixels' colour indices.
struct Image {
  int left = 0, top = 0, width = 1, height = 1;
  bool interlaced = false;
  std::vector<std::uint8_t> indices;  // row by row from the top
  bool localColours = false;          // its own colour map, the global one's colours reversed
};

struct Gif {
  int width = 1, height = 1;    // of the screen
  std::vector<std::uint32_t> colours;  // 0xRRGGBB, a power of two of them; none: no global map
  int background = 0;
  int transparent = -1;
  std::vector<Image> images;
};

inline int appendOutput(GifFileType* gif, const GifByteType* bytes, int count) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes),
                                                   static_cast<std::size_t>(count));
  return count;
}

inline ColorMapObject* colourMap(std::vector<std::uint32_t> colours, bool reversed) {
  if (reversed) colours.assign(colours.rbegin(), colours.rend());
  std::vector<GifColorType> rgb;
  for (const std::uint32_t colour : colours) {
    rgb.push_back({static_cast<GifByteType>(colour >> 16), static_cast<GifByteType>(colour >> 8),
                   static_cast<GifByteType>(colour)});
  }
  return GifMakeMapObject(static_cast<int>(rgb.size()), rgb.data());
}

// The order of an image's rows in the file: from the top, or in the four interlaced passes.
inline std::vector<int> rowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  constexpr std::array<std::array<int, 2>, 4> passes{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
  for (const auto& [first, step] : passes) {
    for (int y = first; y < height; y += step) rows.push_back(y);
  }
  return rows;
}

inline std::string gifFile(const Gif& gif) {
  std::string bytes;
  int error = 0;
  GifFileType* file = EGifOpen(&bytes, appendOutput, &error);
  EGifSetGifVersion(file, true);
  ColorMapObject* global = gif.colours.empty() ? nullptr : colourMap(gif.colours, false);
  EGifPutScreenDesc(file, gif.width, gif.height, 8, gif.background, global);
  for (const Image& image : gif.images) {
    if (gif.transparent >= 0) {
      GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, gif.transparent};
      GifByteType extension[4];
      EGifGCBToExtension(&control, extension);
      EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    }
    ColorMapObject* local = image.localColours ? colourMap(gif.colours, true) : nullptr;
    EGifPutImageDesc(file, image.left, image.top, image.width, image.height, image.interlaced,
                     local);
    GifFreeMapObject(local);
    std::vector<GifPixelType> line(static_cast<std::size_t>(image.width));
    for (const int y : rowOrder(image.height, image.interlaced)) {
      const auto from = image.indices.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
      std::copy(from, from + image.width, line.begin());
      EGifPutLine(file, line.data(), image.width);
    }
  }
  EGifCloseFile(file, &error);
  GifFreeMapObject(global);
  return bytes;
}

// An image covering a screen of WIDTH x HEIGHT, each pixel's index INDEX(x, y).
template <typename IndexAt>
Image screenImage(int width, int height, IndexAt index, bool interlaced = false) {
  Image image{0, 0, width, height, interlaced, {}};
  image.indices.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.indices.push_back(static_cast<std::uint8_t>(index(x, y)));
  }
  return image;
}

// 256 colours running from blue through green to red.
inline std::vector<std::uint32_t> rampColours() {
  std::vector<std::uint32_t> colours;
  for (std::uint32_t i = 0; i < 256; ++i) colours.push_back(i << 16 | (255 - i) << 8 | (i ^ 0x5A));
  return colours;
}

// A 4096 x 4096 GIF of diagonal bands of the ramp's colours: 64 MB of pixels.
inline std::string huge() {
  return gifFile({4096, 4096, rampColours(), 0, -1,
                  {screenImage(4096, 4096, [](int x, int y) { return (x + y) / 16 % 256; })}});
}

// A 4096 x 4096 GIF of one colour, 0xRRGGBB.
inline std::string hugePlain(std::uint32_t rgb) {
  return gifFile(
      {4096, 4096, {rgb, 0}, 0, -1, {screenImage(4096, 4096, [](int, int) { return 0; })}});
}

}  // namespace gif_fixtures
