#include "formats.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>

#include "png.h"
#include "rgba.h"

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

// The AND mask, bottom-up like the pixels: a set bit lets the background through.
void writeMask(Bytes& out, int width, int height,
               const std::function<bool(int, int)>& transparent) {
  const int padded = rowBytes(width, 1);
  for (int y = height - 1; y >= 0; --y) {
    std::vector<unsigned> row(static_cast<std::size_t>(padded), 0);
    for (int x = 0; x < width; ++x)
      if (transparent(x, y)) row[x / 8] |= 0x80u >> (x % 8);
    for (unsigned byte : row) out.u8(byte);
  }
}

constexpr int kLargestIcon = 256;

// A palette image: the header counts the colour bitmap and the mask together in its height.
std::string paletteIconImage(const Canvas& picture, int bits) {
  const Palette palette = bits == 8 ? palette256(picture) : makePalette(vgaPalette());
  const auto imageSize = static_cast<std::uint32_t>(
      (rowBytes(picture.width(), bits) + rowBytes(picture.width(), 1)) * picture.height());
  Bytes out;
  writeInfoHeader(out, picture.width(), 2 * picture.height(), bits, imageSize, 0, 0);
  writePalette(out, palette);
  writePixels(out, picture, palette, bits);
  writeMask(out, picture.width(), picture.height(),
            [&picture](int x, int y) { return !picture.at(x, y).opaque; });
  return out.take();
}

// Blue, green, red and alpha bottom-up, then a mask for readers that ignore the alpha.
std::string alphaIconImage(const RgbaImage& image) {
  const auto imageSize =
      static_cast<std::uint32_t>((4 * image.width + rowBytes(image.width, 1)) * image.height);
  Bytes out;
  writeInfoHeader(out, image.width, 2 * image.height, 32, imageSize, 0, 0);
  for (int y = image.height - 1; y >= 0; --y)
    for (int x = 0; x < image.width; ++x) {
      const Rgba& p = image.at(x, y);
      out.u8(p.b);
      out.u8(p.g);
      out.u8(p.r);
      out.u8(p.a);
    }
  writeMask(out, image.width, image.height,
            [&image](int x, int y) { return image.at(x, y).a == 0; });
  return out.take();
}

std::string iconImageBytes(const IconImage& image) {
  if (image.bits == 4 || image.bits == 8) {
    if (image.detail != 1) throw std::runtime_error("only 32-bit icon images have soft edges");
    return paletteIconImage(image.picture, image.bits);
  }
  if (image.bits != 32) throw std::runtime_error("icon images have 4, 8 or 32 bits per pixel");
  const RgbaImage rgba = reduce(image.picture, image.detail);
  return rgba.width == kLargestIcon && rgba.height == kLargestIcon ? encodePng(rgba)
                                                                   : alphaIconImage(rgba);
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

std::string encodeIco(const std::vector<IconImage>& images) {
  if (images.empty()) throw std::runtime_error("an icon file needs an image");
  std::vector<std::string> encoded;
  for (const IconImage& image : images) encoded.push_back(iconImageBytes(image));
  Bytes out;
  out.u16(0);  // reserved
  out.u16(1);  // icon
  out.u16(static_cast<unsigned>(images.size()));
  auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());  // images follow the directory
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int width = images[i].picture.width() / images[i].detail;
    const int height = images[i].picture.height() / images[i].detail;
    if (width > kLargestIcon || height > kLargestIcon) throw std::runtime_error("icon too large");
    out.u8(static_cast<unsigned>(width % kLargestIcon));  // 0 stands for 256
    out.u8(static_cast<unsigned>(height % kLargestIcon));
    out.u8(images[i].bits == 4 ? 16 : 0);  // colours in the palette; 0 for 256 or more
    out.u8(0);                             // reserved
    out.u16(1);                            // planes
    out.u16(static_cast<unsigned>(images[i].bits));
    out.u32(static_cast<std::uint32_t>(encoded[i].size()));
    out.u32(offset);
    offset += static_cast<std::uint32_t>(encoded[i].size());
  }
  for (const std::string& bytes : encoded) out.text(bytes);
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
