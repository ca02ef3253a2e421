#include "platform/formats/icon_dib.h"

#include <bit>
#include <vector>

#include "platform/formats/byte_at.h"

namespace platform {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

// Little-endian pixel value of BITS / 8 bytes.
std::uint32_t pixelValue(std::string_view row, int x, int bits) {
  const std::size_t bytes = static_cast<std::size_t>(bits) / 8;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < bytes; ++i) value |= byteAt(row, x * bytes + i) << (8 * i);
  return value;
}

// Value of pixel X in a row of 1, 4 or 8 bits per pixel, leftmost pixel in the high bits.
// Counted in bits from the row's start, so that finding the byte takes no division.
std::uint32_t packedValue(std::string_view row, int x, int bits) {
  const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
  const int shift = 8 - bits - static_cast<int>(bit % 8);
  return byteAt(row, bit / 8) >> shift & ((1u << bits) - 1);
}

std::uint32_t channel(std::uint32_t value, std::uint32_t mask) {
  const std::uint32_t run = mask >> std::countr_zero(mask);
  const std::uint64_t level = std::uint64_t{value & mask} >> std::countr_zero(mask);
  // Eight-bit channels, by far the most common, are already on the 0-255 scale: no division.
  if (run == 0xFF) return static_cast<std::uint32_t>(level);
  return static_cast<std::uint32_t>(level * 255 / run);
}

class DibReader {
 public:
  explicit DibReader(const IconImage& image) : image_(image), layout_(image.dib) {}

  std::string_view xorRow(int y) const { return row(layout_.xorOffset, layout_.xorStride, y); }
  std::string_view andRow(int y) const { return row(layout_.andOffset, layout_.andStride, y); }

  // Indices past the palette show black, as they would on a palette-less display.
  std::uint32_t paletteColour(std::uint32_t index) const {
    if (index >= layout_.paletteEntries) return 0;
    const std::size_t at = layout_.paletteOffset + index * 4;
    return byteAt(image_.data, at + 2) << 16 | byteAt(image_.data, at + 1) << 8 |
           byteAt(image_.data, at);
  }

  // Colour of pixel X of a colour row, as 0x00RRGGBB.
  std::uint32_t colour(std::string_view row, int x) const {
    if (layout_.bitCount <= 8) return paletteColour(packedValue(row, x, layout_.bitCount));
    const std::uint32_t value = pixelValue(row, x, layout_.bitCount);
    const auto& [red, green, blue] = layout_.masks;
    return channel(value, red) << 16 | channel(value, green) << 8 | channel(value, blue);
  }

  // The alpha byte of a 32-bit pixel, when no colour mask claims the top byte.
  std::uint32_t ownAlpha(std::string_view row, int x) const {
    const auto& [red, green, blue] = layout_.masks;
    if ((red | green | blue) & kOpaque) return 0;
    return pixelValue(row, x, 32) >> 24;
  }

 private:
  std::string_view row(std::size_t offset, std::size_t stride, int y) const {
    const auto stored = static_cast<std::size_t>(layout_.topDown ? y : image_.height - 1 - y);
    return image_.data.substr(offset + stored * stride, stride);
  }

  const IconImage& image_;
  const DibLayout& layout_;
};

bool hasOwnAlpha(const DibReader& reader, const IconImage& image) {
  if (image.depth != 32 || image.dib.andStride == 0) return false;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (reader.ownAlpha(reader.xorRow(y), x) != 0) return true;
    }
  }
  return false;
}

std::optional<RunLengthRows> runsOf(const IconImage& image) {
  if (!image.dib.runLength) return std::nullopt;
  return RunLengthRows(image.data.substr(image.dib.xorOffset), image.width, image.height,
                       image.dib.bitCount);
}

}  // namespace

DibRows::DibRows(const IconImage& image)
    : image_(image), ownAlpha_(hasOwnAlpha(DibReader(image), image)), runs_(runsOf(image)) {}

void DibRows::row(int y, std::uint32_t* out) const {
  if (runs_) return rowOfRuns(y, out);
  const DibReader reader(image_);
  const std::string_view colours = reader.xorRow(y);
  const bool masked = image_.dib.andStride != 0;
  const std::string_view mask = masked ? reader.andRow(y) : std::string_view();
  for (int x = 0; x < image_.width; ++x) {
    const std::uint32_t rgb = reader.colour(colours, x);
    if (ownAlpha_) {
      out[x] = reader.ownAlpha(colours, x) << 24 | rgb;
    } else if (masked && packedValue(mask, x, 1) != 0) {
      out[x] = 0;
    } else {
      out[x] = kOpaque | rgb;
    }
  }
}

void DibRows::rowOfRuns(int y, std::uint32_t* out) const {
  const DibReader reader(image_);
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(image_.width));
  runs_->row(image_.dib.topDown ? y : image_.height - 1 - y, indices.data());
  for (int x = 0; x < image_.width; ++x) out[x] = kOpaque | reader.paletteColour(indices[x]);
}

Bitmap decodeIconDib(const IconImage& image) {
  const DibRows rows(image);
  Bitmap bitmap{image.width, image.height, {}};
  bitmap.argb.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    rows.row(y, bitmap.argb.data() + static_cast<std::size_t>(y) * image.width);
  }
  return bitmap;
}

}  // namespace platform
