#include "formats.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string_view>

namespace makeart {
namespace {

// Little-endian byte writer for the file headers.
class Bytes {
 public:
  void u8(unsigned v) { out_.push_back(static_cast<char>(v & 0xFF)); }
  void u16(unsigned v) {
    u8(v);
    u8(v >> 8);
  }
  void u32(std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
  void text(std::string_view s) { out_.append(s); }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

int rowBytes(int width, int bits) { return (width * bits + 31) / 32 * 4; }

using ColourIndex = std::map<Colour, int>;

struct Palette {
  std::vector<Colour> colours;
  ColourIndex index;
};

Palette makePalette(std::vector<Colour> colours) {
  Palette palette{std::move(colours), {}};
  for (std::size_t i = 0; i < palette.colours.size(); ++i)
    palette.index.emplace(palette.colours[i], static_cast<int>(i));
  return palette;
}

// VGA colours first so that the greys of the bevels keep their usual indices.
Palette palette256(const Canvas& picture) {
  std::vector<Colour> colours = vgaPalette();
  const auto add = [&colours](Colour c) {
    if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
  };
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.at(x, y).opaque) add(picture.at(x, y).colour);
  if (colours.size() > 256) throw std::runtime_error("more than 256 colours in a 256-colour picture");
  for (int r = 0; r < 6 && colours.size() < 256; ++r)
    for (int g = 0; g < 6 && colours.size() < 256; ++g)
      for (int b = 0; b < 6 && colours.size() < 256; ++b)
        add({static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 51),
             static_cast<std::uint8_t>(b * 51)});
  for (int grey = 8; colours.size() < 256; grey += 8)
    colours.push_back({static_cast<std::uint8_t>(grey), static_cast<std::uint8_t>(grey),
                       static_cast<std::uint8_t>(grey)});
  return makePalette(std::move(colours));
}

int colourIndex(const Palette& palette, const Pixel& pixel, int x, int y) {
  if (!pixel.opaque) return 0;
  const auto found = palette.index.find(pixel.colour);
  if (found == palette.index.end())
    throw std::runtime_error("pixel " + std::to_string(x) + "," + std::to_string(y) +
                             " has a colour outside the 16-colour palette");
  return found->second;
}

void writeInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageSize,
                     std::uint32_t coloursUsed, std::uint32_t pixelsPerMetre) {
  out.u32(kInfoHeaderSize);
  out.u32(static_cast<std::uint32_t>(width));
  out.u32(static_cast<std::uint32_t>(height));
  out.u16(1);  // planes
  out.u16(static_cast<unsigned>(bits));
  out.u32(0);  // BI_RGB
  out.u32(imageSize);
  out.u32(pixelsPerMetre);
  out.u32(pixelsPerMetre);
  out.u32(coloursUsed);
  out.u32(0);  // all colours important
}

void writePalette(Bytes& out, const Palette& palette) {
  for (const Colour& c : palette.colours) {
    out.u8(c.b);
    out.u8(c.g);
    out.u8(c.r);
    out.u8(0);
  }
}

// Rows bottom-up, each padded to four bytes; 4-bit pixels pack the left one high.
void writePixels(Bytes& out, const Canvas& picture, const Palette& palette, int bits) {
  const int padded = rowBytes(picture.width(), bits);
  for (int y = picture.height() - 1; y >= 0; --y) {
    std::vector<unsigned> row(static_cast<std::size_t>(padded), 0);
    for (int x = 0; x < picture.width(); ++x) {
      const unsigned index = static_cast<unsigned>(colourIndex(palette, picture.at(x, y), x, y));
      if (bits == 8)
        row[x] = index;
      else
        row[x / 2] |= (x % 2 == 0) ? index << 4 : index;
    }
    for (unsigned byte : row) out.u8(byte);
  }
}

void writeMask(Bytes& out, const Canvas& picture) {
  const int padded = rowBytes(picture.width(), 1);
  for (int y = picture.height() - 1; y >= 0; --y) {
    std::vector<unsigned> row(static_cast<std::size_t>(padded), 0);
    for (int x = 0; x < picture.width(); ++x)
      if (!picture.at(x, y).opaque) row[x / 8] |= 0x80u >> (x % 8);
    for (unsigned byte : row) out.u8(byte);
  }
}

}  // namespace

const std::vector<Colour>& vgaPalette() {
  static const std::vector<Colour> colours = {
      {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
      {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
      {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
      {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
  };
  return colours;
}

std::string encodeBmp(const Canvas& picture, int bits) {
  if (bits != 4 && bits != 8) throw std::runtime_error("a bitmap has 4 or 8 bits per pixel");
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (!picture.at(x, y).opaque)
        throw std::runtime_error("a bitmap has no transparent pixels (" + std::to_string(x) +
                                 "," + std::to_string(y) + ")");
  const Palette palette = bits == 8 ? palette256(picture) : makePalette(vgaPalette());
  const auto imageSize = static_cast<std::uint32_t>(rowBytes(picture.width(), bits) * picture.height());
  const auto offset = static_cast<std::uint32_t>(14 + kInfoHeaderSize + 4 * palette.colours.size());
  Bytes out;
  out.text("BM");
  out.u32(offset + imageSize);
  out.u32(0);  // reserved
  out.u32(offset);
  writeInfoHeader(out, picture.width(), picture.height(), bits, imageSize,
                  static_cast<std::uint32_t>(palette.colours.size()), kPixelsPerMetre);
  writePalette(out, palette);
  writePixels(out, picture, palette, bits);
  return out.take();
}

std::string encodeIco(const Canvas& picture) {
  if (picture.width() > 255 || picture.height() > 255) throw std::runtime_error("icon too large");
  const Palette palette = makePalette(vgaPalette());
  const auto imageSize = static_cast<std::uint32_t>(
      (rowBytes(picture.width(), 4) + rowBytes(picture.width(), 1)) * picture.height());
  const std::uint32_t resourceSize = kInfoHeaderSize + 16 * 4 + imageSize;
  Bytes out;
  out.u16(0);  // reserved
  out.u16(1);  // icon
  out.u16(1);  // one entry
  out.u8(static_cast<unsigned>(picture.width()));
  out.u8(static_cast<unsigned>(picture.height()));
  out.u8(16);  // colours
  out.u8(0);   // reserved
  out.u16(1);  // planes
  out.u16(4);  // bits per pixel
  out.u32(resourceSize);
  out.u32(6 + 16);  // the image follows the directory
  // The height covers the colour bitmap and the mask together.
  writeInfoHeader(out, picture.width(), 2 * picture.height(), 4, imageSize, 0, 0);
  writePalette(out, palette);
  writePixels(out, picture, palette, 4);
  writeMask(out, picture);
  return out.take();
}

std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  const auto dataSize = static_cast<std::uint32_t>(2 * samples.size());
  Bytes out;
  out.text("RIFF");
  out.u32(36 + dataSize);
  out.text("WAVE");
  out.text("fmt ");
  out.u32(16);
  out.u16(1);  // PCM
  out.u16(1);  // mono
  out.u32(static_cast<std::uint32_t>(sampleRate));
  out.u32(static_cast<std::uint32_t>(2 * sampleRate));  // bytes per second
  out.u16(2);                                          // bytes per sample frame
  out.u16(16);
  out.text("data");
  out.u32(dataSize);
  for (std::int16_t sample : samples) out.u16(static_cast<std::uint16_t>(sample));
  return out.take();
}

}  // namespace makeart
