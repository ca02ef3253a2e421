#pragma once

// PNG files made in memory, chunk by chunk, for the picture reader's tests: any header, image
// data that goes on past the image, interlacing, any chunk besides.

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace png_fixtures {

inline void appendBig32(std::string& bytes, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(value >> shift & 0xFF);
}

inline std::string chunk(std::string_view type, std::string_view data) {
  std::string bytes;
  appendBig32(bytes, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + std::string(data);
  bytes += typed;
  appendBig32(bytes, static_cast<std::uint32_t>(
                         crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                               static_cast<uInt>(typed.size()))));
  return bytes;
}

// Writes deflate's bits, the first bit of a byte in its lowest place.
class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}
  void bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bit(value >> i & 1);
  }
  // A Huffman code goes out from its highest bit.
  void code(std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) bit(value >> i & 1);
  }
  bool aligned() const { return used_ == 0; }
  void flush() {
    if (used_ != 0) out_ += static_cast<char>(byte_);
    byte_ = 0;
    used_ = 0;
  }

 private:
  void bit(std::uint32_t value) {
    byte_ |= value << used_;
    if (++used_ == 8) flush();
  }
  std::string& out_;
  std::uint32_t byte_ = 0;
  int used_ = 0;
};

// A zlib stream of DATA followed by about ZEROS zero bytes: a final block of fixed codes that
// repeats a zero 258 bytes at a time, 13 bits for each 258, as a file can make its image data
// inflate to gigabytes. The checksum is right.
inline std::string zlibWithZeroTail(std::string_view data, std::uint64_t zeros) {
  std::string out(compressBound(static_cast<uLong>(data.size())) + 64, '\0');
  z_stream stream{};
  deflateInit(&stream, Z_BEST_SPEED);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, zeros == 0 ? Z_FINISH : Z_SYNC_FLUSH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (zeros == 0) return out;
  const std::uint64_t repeats = zeros / 258;
  BitWriter writer(out);
  writer.bits(1, 1);         // the final block
  writer.bits(1, 2);         // of fixed codes
  writer.code(0x30, 8);      // a literal zero
  const auto repeat = [&writer] {
    writer.code(0xC5, 8);    // length 258
    writer.code(0, 5);       // distance 1
  };
  std::uint64_t left = repeats;
  for (; left > 0 && !writer.aligned(); --left) repeat();
  // From a byte boundary, eight repeats make 13 whole bytes: the rest is that pattern.
  if (left >= 16) {
    const std::size_t start = out.size();
    for (int i = 0; i < 8; ++i) repeat();
    const std::string pattern = out.substr(start);
    left -= 8;
    out.reserve(out.size() + left / 8 * pattern.size() + 16);
    for (; left >= 8; left -= 8) out += pattern;
  }
  for (; left > 0; --left) repeat();
  writer.code(0, 7);         // the end of the block
  writer.flush();
  const std::uint64_t tail = 1 + 258 * repeats;
  const uLong dataSum =
      adler32(1, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
  const uLong zerosSum = static_cast<uLong>(tail % 65521) << 16 | 1;
  appendBig32(out, static_cast<std::uint32_t>(
                       adler32_combine(dataSum, zerosSum, static_cast<z_off_t>(tail))));
  return out;
}

struct Png {
  int width = 1;
  int height = 1;
  int bitDepth = 8;
  int colourType = 6;         // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
  std::string scanlines;      // each row's filter byte and bytes, as they are compressed
  std::uint64_t zeroTail = 0; // zero bytes of image data after the scanlines
  int interlace = 0;
  std::string beforeData;     // chunks between the header and the image data
};

inline std::string pngFile(const Png& png) {
  std::string header;
  appendBig32(header, static_cast<std::uint32_t>(png.width));
  appendBig32(header, static_cast<std::uint32_t>(png.height));
  header += static_cast<char>(png.bitDepth);
  header += static_cast<char>(png.colourType);
  header += std::string(2, '\0');  // deflate, adaptive filtering
  header += static_cast<char>(png.interlace);
  return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + png.beforeData +
         chunk("IDAT", zlibWithZeroTail(png.scanlines, png.zeroTail)) + chunk("IEND", "");
}

// Rows of WIDTH RGBA pixels, unfiltered, each pixel PIXEL(x, y) as 0xAARRGGBB.
template <typename PixelAt>
std::string rgbaScanlines(int width, int height, PixelAt pixel) {
  std::string rows;
  rows.reserve(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
  for (int y = 0; y < height; ++y) {
    rows += '\0';
    for (int x = 0; x < width; ++x) {
      const std::uint32_t argb = pixel(x, y);
      for (const int shift : {16, 8, 0, 24}) rows += static_cast<char>(argb >> shift & 0xFF);
    }
  }
  return rows;
}

// The same rows interlaced: the seven passes of Adam7 one after the other, each a picture of
// every so many pixels, none for a pass that holds no pixel.
template <typename PixelAt>
std::string adam7Scanlines(int width, int height, PixelAt pixel) {
  struct Pass {
    int x, y, stepX, stepY;
  };
  constexpr Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::string rows;
  for (const Pass& pass : passes) {
    const int columns = (width - pass.x + pass.stepX - 1) / pass.stepX;
    const int lines = (height - pass.y + pass.stepY - 1) / pass.stepY;
    if (columns <= 0 || lines <= 0) continue;
    rows += rgbaScanlines(columns, lines, [&](int x, int y) {
      return pixel(pass.x + x * pass.stepX, pass.y + y * pass.stepY);
    });
  }
  return rows;
}

// An RGBA PNG of one colour.
inline Png plainPng(int width, int height, std::uint32_t argb) {
  return {width, height, 8, 6, rgbaScanlines(width, height, [argb](int, int) { return argb; })};
}

// Pictures that claim to be as large as a picture may be, each at most a few MB of file.
namespace huge {

constexpr int kSide = 4096;

// A plain 4096 x 4096 picture: 64 MB of pixels.
inline std::string plain(std::uint32_t argb) { return pngFile(plainPng(kSide, kSide, argb)); }

// The same interlaced, which is whole only after its last pass.
inline std::string interlaced(std::uint32_t argb) {
  return pngFile({kSide, kSide, 8, 6, adam7Scanlines(kSide, kSide, [argb](int, int) {
                    return argb;
                  }), 0, 1});
}

// An icon whose 256 x 256 PNG image goes on for ZEROS bytes of image data past its last row.
inline std::string endlessIcon(std::uint64_t zeros) {
  Png png = plainPng(256, 256, 0xFF2080C0);
  png.zeroTail = zeros;
  const std::string image = pngFile(png);
  std::string file("\0\0\1\0\1\0"
                   "\0\0\0\0\1\0\x20\0", 14);
  for (const int shift : {0, 8, 16, 24}) file += static_cast<char>(image.size() >> shift & 0xFF);
  file += std::string("\x16\0\0\0", 4);
  return file + image;
}

// A bitmap file of 4096 x 4096 at 8 bits, run-length compressed: a few hundred kB that Qt's
// reader makes into 64 MB of pixels.
inline std::string runLengthBitmap() {
  std::string file("BM\0\0\0\0\0\0\0\0\x3E\0\0\0"
                   "\x28\0\0\0\0\x10\0\0\0\x10\0\0\1\0\x08\0\1\0\0\0"
                   "\0\0\0\0\0\0\0\0\0\0\0\0\2\0\0\0\0\0\0\0"
                   "\0\0\0\0\0\0\xFF\0",
                   62);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; x += 255) file += std::string("\xFF\x01", 2);
    file += std::string("\0\0", 2);
  }
  file += std::string("\0\1", 2);
  return file;
}

}  // namespace huge

}  // namespace png_fixtures
