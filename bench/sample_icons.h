#pragma once

#include <string>
#include <vector>

// Icon files written byte by byte, so the benchmarks need no files from outside.
namespace bench {

struct IconEntry {
  int side = 0;  // 256 is written as 0 in the directory
  int bitCount = 0;
  std::string data;  // a bitmap (header, colour rows, mask rows) or a whole PNG
};

// A 32-bit bitmap entry with an alpha channel, filled with a gradient.
IconEntry bitmapEntry(int side);
// A PNG entry made by Qt's own PNG writer.
IconEntry pngEntry(int side);
// The bytes of an icon file holding ENTRIES in this order.
std::string iconFile(const std::vector<IconEntry>& entries);

// One 32 x 32 entry.
std::string smallIcon();
// Entries of 16, 32 and 48 as bitmaps and a 256 x 256 PNG, the way icon sets ship.
std::string multiSizeIcon();

void writeFile(const std::string& path, const std::string& bytes);

}  // namespace bench
