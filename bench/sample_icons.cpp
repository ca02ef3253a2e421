/*
 * Builds icon files in memory and writes them to disk. Each entry is made first, as a bitmap or a
 * PNG of the same gradient; iconFile then lays out a header, a directory and the entries' data,
 * for which it needs the final size of each entry.
 */
#include "sample_icons.h"

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace bench {

namespace {

// Low byte first, as the icon format stores its numbers; append32 relies on this for its two
// halves.
void append16(std::string& bytes, std::uint32_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8 & 0xFF);
}

void append32(std::string& bytes, std::uint32_t value) {
  append16(bytes, value & 0xFFFF);
  append16(bytes, value >> 16);
}

// Opaque ARGB with a fixed blue. x and y stay below side, so no channel overflows: x = 16 of 32
// gives red 255 * 16 / 32 = 127.
std::uint32_t gradientPixel(int x, int y, int side) {
  const auto red = static_cast<std::uint32_t>(255 * x / side);
  const auto green = static_cast<std::uint32_t>(255 * y / side);
  return 0xFF000000u | red << 16 | green << 8 | 0x80;
}

QImage gradientImage(int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) image.setPixel(x, y, gradientPixel(x, y, side));
  }
  return image;
}

}  // namespace

IconEntry bitmapEntry(int side) {
  std::string data;
  // The header's own size: 16 bytes of fields up to the bit count and the 24 zero bytes after
  // them.
  append32(data, 40);
  append32(data, static_cast<std::uint32_t>(side));
  append32(data, static_cast<std::uint32_t>(2 * side));  // colour rows and mask rows
  append16(data, 1);
  append16(data, 32);
  data.append(24, '\0');  // no compression, default sizes and palette
  // Bitmap rows are stored from the bottom up.
  for (int y = side - 1; y >= 0; --y) {
    for (int x = 0; x < side; ++x) append32(data, gradientPixel(x, y, side));
  }
  // The mask has one bit per pixel, with rows padded to 4 bytes: side 48 needs 6 bytes and gets
  // (48 + 31) / 32 * 4 = 8. Zero bits mask nothing out.
  const auto maskStride = static_cast<std::size_t>((side + 31) / 32 * 4);
  data.append(maskStride * static_cast<std::size_t>(side), '\0');
  return {side, 32, std::move(data)};
}

IconEntry pngEntry(int side) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!gradientImage(side).save(&buffer, "PNG")) throw std::runtime_error("PNG writer failed");
  return {side, 32, png.toStdString()};
}

std::string iconFile(const std::vector<IconEntry>& entries) {
  std::string bytes;
  append16(bytes, 0);
  append16(bytes, 1);
  append16(bytes, static_cast<std::uint32_t>(entries.size()));
  // Data starts after the 6-byte header and 16 bytes per directory entry, so at 70 for four
  // entries. The loop advances the offset in the order in which the data is appended below.
  auto offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
  for (const IconEntry& entry : entries) {
    const auto side = static_cast<char>(entry.side & 0xFF);
    bytes += side;
    bytes += side;
    bytes.append(2, '\0');  // colour count, reserved
    append16(bytes, 1);
    append16(bytes, static_cast<std::uint32_t>(entry.bitCount));
    append32(bytes, static_cast<std::uint32_t>(entry.data.size()));
    append32(bytes, offset);
    offset += static_cast<std::uint32_t>(entry.data.size());
  }
  for (const IconEntry& entry : entries) bytes += entry.data;
  return bytes;
}

std::string smallIcon() { return iconFile({bitmapEntry(32)}); }

std::string multiSizeIcon() {
  return iconFile({bitmapEntry(16), bitmapEntry(32), bitmapEntry(48), pngEntry(256)});
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace bench
