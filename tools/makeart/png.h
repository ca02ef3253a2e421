#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rgba.h"

namespace makeart {

// A PNG file: 8-bit RGBA, not interlaced, its zlib stream made of stored (uncompressed)
// deflate blocks, which every reader accepts.
std::string encodePng(const RgbaImage& image);

// The checksums PNG and zlib use: CRC-32 (ISO 3309) and Adler-32 (RFC 1950).
std::uint32_t crc32(std::string_view bytes);
std::uint32_t adler32(std::string_view bytes);

}  // namespace makeart
