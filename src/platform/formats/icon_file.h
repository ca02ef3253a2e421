#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/formats/result.h"

namespace platform {

// Why an icon or cursor file, or one of its entries, cannot be shown. As an error code, none
// is 0: that means no error.
enum class IconError {
  NotAnIcon = 1,       // the header is not that of an icon or cursor file
  NoEntries,           // the directory lists nothing
  DirectoryTruncated,  // the file ends inside the directory
  EntryOutsideFile,    // an entry's data range runs past the end of the file
  BadImageHeader,      // the entry holds neither a PNG nor a usable bitmap header
  SizeMismatch,        // the bitmap's size disagrees with the directory
  TooLarge,            // the image claims more than 256 x 256 pixels
  BadFormat,           // planes, bit count, compression or colour masks not allowed
  PixelsOutsideEntry,  // the pixels the bitmap header implies do not fit in the entry
};

std::string_view describe(IconError error);
// The icon reader's faults as error codes: a failure says which it met.
std::error_code make_error_code(IconError error);

// The largest icon image the format can hold, in either direction.
constexpr int kMaxIconSide = 256;
// The largest picture the program reads, in either direction.
constexpr int kMaxPictureSide = 4096;
// The size an icon is shown at.
constexpr int kShownIconSide = 32;

enum class IconImageKind { Png, Dib };

// Where the parts of a bitmap entry lie, in bytes from the start of the entry's data.
struct DibLayout {
  int bitCount = 0;
  std::size_t paletteOffset = 0;
  std::size_t paletteEntries = 0;
  std::size_t xorOffset = 0;  // colour rows, bottom row first unless topDown
  std::size_t xorStride = 0;
  std::size_t andOffset = 0;  // transparency mask rows, bottom row first
  std::size_t andStride = 0;  // 0 when there is no mask: the bitmap of a bitmap file
  std::array<std::uint32_t, 3> masks{};  // red, green, blue: used from 16 bits up
  bool topDown = false;
  bool runLength = false;  // the colour rows compressed in runs, from xorOffset to the end
};

// One readable entry: its real size and depth as its own image header gives them.
struct IconImage {
  IconImageKind kind = IconImageKind::Dib;
  int width = 0;
  int height = 0;
  int depth = 0;          // bits per pixel
  std::string_view data;  // the entry's bytes, within the file's bytes
  DibLayout dib;          // for bitmap entries only
};

// The bitmap of a bitmap (BMP) file of the kinds an icon entry holds (no alpha channel), or
// compressed in runs of 8 or 4 bits a pixel, at most kMaxPictureSide either way, its rows
// either way up; none when the file is not such a bitmap, so that it is left to other readers.
std::optional<IconImage> readBitmapFile(std::string_view file);

// True when the bytes start like an icon (type 1) or cursor (type 2) file.
bool hasIconHeader(std::string_view file);

// The entry shown at SIDE x SIDE on a 32-bit display: among the readable entries the largest
// not exceeding SIDE x SIDE, else the smallest larger one; the deepest of equal sizes, the
// first of equal depths. When no entry is readable, the fault of the first entry, described
// (the file's bytes have no name to give). SIDE is 32 on a screen of one device pixel to a
// logical pixel, 64 at twice that.
Result<IconImage> chooseIconImage(std::string_view file, int side = kShownIconSide);

// The entry a thumbnail of SIDE x SIDE is made from: among the readable entries the smallest
// at least SIDE x SIDE, else the largest; the deepest of equal sizes, the first of equal
// depths. When no entry is readable, the fault of the first entry.
Result<IconImage> chooseThumbnailImage(std::string_view file, int side);

// The readable entries of an icon or cursor file, in the order of its directory; none when the
// file's header or directory cannot be read.
std::vector<IconImage> readableIconImages(std::string_view file);

}  // namespace platform

template <>
struct std::is_error_code_enum<platform::IconError> : std::true_type {};
