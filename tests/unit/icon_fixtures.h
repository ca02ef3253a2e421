#pragma once

// Icon files made in memory, entry by entry, for the icon reader's tests.

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/formats/icon_file.h"

namespace platform {

// Lets test failures name the fault.
inline void PrintTo(IconError error, std::ostream* out) { *out << describe(error); }

}  // namespace platform

namespace icon_fixtures {

inline void put16(std::string& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}

inline void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  put16(bytes, at, value & 0xFFFF);
  put16(bytes, at + 2, value >> 16);
}

inline void append32(std::string& bytes, std::uint32_t value) {
  bytes.append(4, '\0');
  put32(bytes, bytes.size() - 4, value);
}

inline std::uint32_t get16(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

inline std::uint32_t get32(const std::string& bytes, std::size_t at) {
  return get16(bytes, at) | get16(bytes, at + 2) << 16;
}

// A bitmap entry. Rows are given from the top without padding; missing rows are zero.
struct Dib {
  int width = 0;
  int height = 0;
  int bits = 0;
  std::vector<std::uint32_t> palette = {};  // 0x00RRGGBB; empty: a zero palette of full size
  std::vector<std::string> rows = {};       // colour rows
  std::vector<std::string> maskRows = {};   // transparency rows: bit set is transparent
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> masks = {};  // written after the header, for bit fields
};

inline std::string paddedRow(std::string row, std::size_t stride) {
  row.resize(stride, '\0');
  return row;
}

inline std::string dibBytes(const Dib& dib) {
  std::string bytes(40, '\0');
  put32(bytes, 0, 40);
  put32(bytes, 4, static_cast<std::uint32_t>(dib.width));
  put32(bytes, 8, static_cast<std::uint32_t>(2 * dib.height));
  put16(bytes, 12, 1);
  put16(bytes, 14, static_cast<std::uint32_t>(dib.bits));
  put32(bytes, 16, dib.compression);
  put32(bytes, 32, static_cast<std::uint32_t>(dib.palette.size()));
  for (const std::uint32_t mask : dib.masks) append32(bytes, mask);
  const std::size_t paletteSize = !dib.palette.empty() ? dib.palette.size()
                                  : dib.bits <= 8      ? std::size_t{1} << dib.bits
                                                       : 0;
  for (std::size_t i = 0; i < paletteSize; ++i) {
    append32(bytes, i < dib.palette.size() ? dib.palette[i] : 0);
  }
  const auto xorStride = static_cast<std::size_t>((dib.width * dib.bits + 31) / 32 * 4);
  const auto andStride = static_cast<std::size_t>((dib.width + 31) / 32 * 4);
  for (int y = dib.height - 1; y >= 0; --y) {
    bytes += paddedRow(y < static_cast<int>(dib.rows.size()) ? dib.rows[y] : "", xorStride);
  }
  for (int y = dib.height - 1; y >= 0; --y) {
    bytes += paddedRow(y < static_cast<int>(dib.maskRows.size()) ? dib.maskRows[y] : "", andStride);
  }
  return bytes;
}

// The same bitmap as a bitmap (BMP) file: no mask, its header's height its own, its rows from
// the bottom, or from the top (and its height negative) when TOP_DOWN.
inline std::string bitmapFile(const Dib& dib, bool topDown = false) {
  const auto xorStride = static_cast<std::size_t>((dib.width * dib.bits + 31) / 32 * 4);
  const auto andStride = static_cast<std::size_t>((dib.width + 31) / 32 * 4);
  const auto height = static_cast<std::size_t>(dib.height);
  std::string info = dibBytes(dib);
  info.resize(info.size() - andStride * height);
  const std::size_t pixels = info.size() - xorStride * height;
  put32(info, 8, static_cast<std::uint32_t>(topDown ? -dib.height : dib.height));
  if (topDown) {
    const std::string bottomUp = info.substr(pixels);
    info.resize(pixels);
    for (std::size_t y = height; y-- > 0;) info += bottomUp.substr(y * xorStride, xorStride);
  }
  std::string file = "BM" + std::string(12, '\0') + info;
  put32(file, 2, static_cast<std::uint32_t>(file.size()));
  put32(file, 10, static_cast<std::uint32_t>(14 + pixels));
  return file;
}

inline std::string pngBytes(int width, int height, std::uint32_t argb = 0xFF336699) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(argb);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return data.toStdString();
}

// One directory entry and the data it points at.
struct Entry {
  std::string data;
  int width = 0;  // as the directory gives it; 256 is written as 0
  int height = 0;
  std::uint32_t planes = 1;    // the hotspot's x in a cursor
  std::uint32_t bitCount = 0;  // the hotspot's y in a cursor
};

inline Entry dibEntry(int width, int height, int bits) {
  return {dibBytes({width, height, bits, {}, {}, {}, 0, {}}), width, height, 1,
          static_cast<std::uint32_t>(bits)};
}

// Rows of a pattern, so that neighbouring pixels differ.
inline std::vector<std::string> patternRows(int width, int height, int bits, int seed) {
  const auto length = static_cast<std::size_t>((width * bits + 7) / 8);
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row(length, '\0');
    for (std::size_t x = 0; x < length; ++x) row[x] = static_cast<char>(x * 7 + y * 13 + seed);
    rows.push_back(row);
  }
  return rows;
}

// A square bitmap entry of patterned pixels and mask; up to 8 bits, a palette of distinct
// colours.
inline Entry patternedDibEntry(int side, int bits, std::uint32_t compression = 0,
                               std::vector<std::uint32_t> masks = {}) {
  Dib dib{side, side, bits, {}, patternRows(side, side, bits, bits),
          patternRows(side, side, 1, side), compression, masks};
  if (bits <= 8) {
    for (std::uint32_t i = 0; i < (1u << bits); ++i) dib.palette.push_back(i * 0x010305);
  }
  return {dibBytes(dib), side, side, 1, static_cast<std::uint32_t>(bits)};
}

inline Entry pngEntry(int width, int height) {
  return {pngBytes(width, height), width, height, 1, 32};
}

inline std::size_t directoryAt(std::size_t index) { return 6 + 16 * index; }

// The data offset the directory gives for entry INDEX.
inline std::size_t entryOffset(const std::string& file, std::size_t index) {
  return get32(file, directoryAt(index) + 12);
}

inline std::string iconFile(const std::vector<Entry>& entries, std::uint32_t type = 1) {
  std::string file(directoryAt(entries.size()), '\0');
  put16(file, 2, type);
  put16(file, 4, static_cast<std::uint32_t>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    const std::size_t at = directoryAt(i);
    file[at] = static_cast<char>(entry.width & 0xFF);
    file[at + 1] = static_cast<char>(entry.height & 0xFF);
    put16(file, at + 4, entry.planes);
    put16(file, at + 6, entry.bitCount);
    put32(file, at + 8, static_cast<std::uint32_t>(entry.data.size()));
    put32(file, at + 12, static_cast<std::uint32_t>(file.size()));
    file += entry.data;
  }
  return file;
}

}  // namespace icon_fixtures
