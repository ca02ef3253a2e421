/*
 * Writes an RGBA image as a PNG held in a string. encodePng flattens the pixels into filtered
 * rows, wraps them in an uncompressed zlib stream and puts that between the header and end chunks.
 * Lengths and checksums are big-endian, but the sizes inside deflate blocks are little-endian,
 * hence the two byte writers.
 */
#include "png.h"

#include <algorithm>
#include <array>

namespace makeart {
namespace {

// The length field of a stored block has 16 bits.
constexpr std::size_t kStoredBlockLimit = 65535;

void bigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void littleEndian16(std::string& out, std::size_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// Length, type, data and the CRC of type and data.
void chunk(std::string& out, std::string_view type, std::string_view data) {
  // The length counts the data alone, while the CRC below also covers the type.
  bigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + std::string(data);
  out += typed;
  bigEndian(out, crc32(typed));
}

// Each row behind filter type 0 (none).
std::string scanlines(const RgbaImage& image) {
  std::string raw;
  // One filter byte and four bytes a pixel: a 16x16 image takes 16 * 65 = 1040 bytes.
  raw.reserve(static_cast<std::size_t>(image.height) * (1 + 4 * image.width));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.width; ++x) {
      const Rgba& p = image.at(x, y);
      raw += {static_cast<char>(p.r), static_cast<char>(p.g), static_cast<char>(p.b),
              static_cast<char>(p.a)};
    }
  }
  return raw;
}

std::string zlibStored(std::string_view raw) {
  // Read as one big-endian number, 0x7801 = 30721, the header is a multiple of 31, as zlib
  // demands.
  std::string out = {0x78, 0x01};  // deflate, 32K window, no dictionary, fastest
  std::size_t at = 0;
  // A do loop, so that empty input still gets its final block. 70000 bytes become blocks of 65535
  // and 4465, the second marked last.
  do {
    const std::size_t length = std::min(kStoredBlockLimit, raw.size() - at);
    const bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00: stored
    littleEndian16(out, length);
    // The length again with its bits inverted, which readers check against the first.
    littleEndian16(out, ~length & 0xFFFF);
    out.append(raw.substr(at, length));
    at += length;
  } while (at < raw.size());
  // The checksum is taken over the raw bytes, not the blocks.
  bigEndian(out, adler32(raw));
  return out;
}

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (char byte : bytes) c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(std::string_view bytes) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1, b = 0;
  for (char byte : bytes) {
    // The cast keeps bytes above 127 from being added as negative numbers where char is signed.
    a = (a + static_cast<std::uint8_t>(byte)) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

std::string encodePng(const RgbaImage& image) {
  std::string header;
  bigEndian(header, static_cast<std::uint32_t>(image.width));
  bigEndian(header, static_cast<std::uint32_t>(image.height));
  header += {8, 6, 0, 0, 0};  // 8 bits a sample, RGBA, deflate, adaptive filters, no interlace
  std::string out = "\x89PNG\r\n\x1a\n";
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", zlibStored(scanlines(image)));
  chunk(out, "IEND", {});
  return out;
}

}  // namespace makeart
