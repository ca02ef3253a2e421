#include "platform/formats/icon_file.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/formats/byte_at.h"

namespace platform {

namespace {

// An entry read, or the fault that keeps it from being shown.
using IconChoice = std::variant<IconImage, IconError>;

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kDirectoryEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kFileHeaderSize = 14;
// The later bitmap headers that hold an alpha mask after the colour masks.
constexpr std::size_t kAlphaMaskAt = 52;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// Signature, IHDR length and type, the 13 header bytes and their checksum.
constexpr std::size_t kPngHeadSize = 33;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRunLength8 = 1;
constexpr std::uint32_t kRunLength4 = 2;
constexpr std::uint32_t kBitFields = 3;

// Neither this nor the two readers below check the range: callers compare the size of the data
// first.
std::uint32_t le16(std::string_view bytes, std::size_t at) {
  return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8;
}

std::uint32_t le32(std::string_view bytes, std::size_t at) {
  return le16(bytes, at) | le16(bytes, at + 2) << 16;
}

std::uint32_t be32(std::string_view bytes, std::size_t at) {
  return byteAt(bytes, at) << 24 | byteAt(bytes, at + 1) << 16 | byteAt(bytes, at + 2) << 8 |
         byteAt(bytes, at + 3);
}

// The directory's claims about one image, unchecked until readEntry and readDib compare them with
// the data; the offset counts from the start of the file.
struct DirectoryEntry {
  int width = 0;
  int height = 0;
  std::uint32_t size = 0;
  std::uint32_t offset = 0;
};

// A size byte of 0 stands for 256.
int directorySide(std::string_view file, std::size_t at) {
  const int side = static_cast<int>(byteAt(file, at));
  return side == 0 ? kMaxIconSide : side;
}

// The whole directory must lie within the file, which readEntries makes sure of. Entry 2 starts at
// 6 + 2 * 16 = 38, so its size is read at 46 and its offset at 50.
DirectoryEntry directoryEntry(std::string_view file, std::size_t index) {
  const std::size_t at = kHeaderSize + index * kDirectoryEntrySize;
  return {directorySide(file, at), directorySide(file, at + 1), le32(file, at + 8),
          le32(file, at + 12)};
}

// Bits per pixel of a PNG colour type at a bit depth, or 0 when libpng would refuse the pair.
int pngDepth(std::uint32_t colourType, std::uint32_t bitDepth) {
  struct Type {
    std::uint32_t channels;
    std::uint32_t allowedDepths;  // bit n set: bit depth n allowed
  };
  // Indexed by colour type; 1 and 5 do not exist and allow no depth. 0x10100 has bits 8 and 16
  // set, 0x116 has bits 1, 2, 4 and 8. Colour type 6 at depth 8 thus gives 4 * 8 = 32 bits.
  constexpr std::array<Type, 7> types{
      {{1, 0x10116}, {0, 0}, {3, 0x10100}, {1, 0x116}, {2, 0x10100}, {0, 0}, {4, 0x10100}}};
  // The bound on the depth also keeps the shift below within the 32 bits of the set.
  if (colourType >= types.size() || bitDepth > 16) return 0;
  const Type& type = types[colourType];
  if ((type.allowedDepths >> bitDepth & 1) == 0) return 0;
  return static_cast<int>(type.channels * bitDepth);
}

// Looks at the fixed-size head alone, so damage further on in the PNG goes unnoticed here. The
// size test must come first, since the reads after it rely on those 33 bytes.
IconChoice readPng(std::string_view data) {
  if (data.size() < kPngHeadSize || be32(data, 8) != 13 || data.substr(12, 4) != "IHDR") {
    return IconError::BadImageHeader;
  }
  const std::uint32_t width = be32(data, 16);
  const std::uint32_t height = be32(data, 20);
  const int depth = pngDepth(byteAt(data, 25), byteAt(data, 24));
  if (width == 0 || height == 0 || depth == 0) return IconError::BadImageHeader;
  // Compared while still unsigned, so that the conversions to int below cannot overflow.
  if (width > kMaxIconSide || height > kMaxIconSide) return IconError::TooLarge;
  return IconImage{
      IconImageKind::Png, static_cast<int>(width), static_cast<int>(height), depth, data, {}};
}

bool allowedBitCount(std::uint32_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool runLength(std::uint32_t compression, std::uint32_t bits) {
  return (compression == kRunLength8 && bits == 8) || (compression == kRunLength4 && bits == 4);
}

// Runs are for bitmap files only: an icon entry's rows are never compressed.
bool allowedCompression(std::uint32_t compression, std::uint32_t bits, bool file) {
  return compression == kRgb || (compression == kBitFields && (bits == 16 || bits == 32)) ||
         (file && runLength(compression, bits));
}

// A colour mask must be one run of set bits inside the pixel.
bool validMask(std::uint32_t mask, std::uint32_t bits) {
  // Shifting a 32-bit value by 32 is undefined, hence the test of BITS before the shift.
  if (mask == 0 || (bits < 32 && mask >> bits != 0)) return false;
  // Moved down to bit 0, an unbroken run plus one shares no bit with itself: 0x07E0 becomes 0x3F,
  // and 0x3F & 0x40 is 0. A mask of 0x5 fails, as 0x5 & 0x6 is 4. With all 32 bits set the sum
  // wraps to 0 and the mask passes.
  const std::uint32_t run = mask >> std::countr_zero(mask);
  return (run & (run + 1)) == 0;
}

std::optional<std::array<std::uint32_t, 3>> colourMasks(std::string_view data,
                                                        std::uint32_t compression,
                                                        std::uint32_t bits) {
  // Without masks of its own, a 16-bit pixel has five bits to each colour and the deeper ones
  // eight. Palette images get the latter too, though they do not use it.
  if (compression != kBitFields) {
    if (bits == 16) return std::array<std::uint32_t, 3>{0x7C00, 0x03E0, 0x001F};
    return std::array<std::uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
  }
  // The masks lie at the same place whether they follow a 40-byte header or belong to a longer
  // one. readDib has made sure by now that the data reaches byte 52.
  const std::array<std::uint32_t, 3> masks{le32(data, 40), le32(data, 44), le32(data, 48)};
  for (const std::uint32_t mask : masks) {
    if (!validMask(mask, bits)) return std::nullopt;
  }
  return masks;
}

// A bitmap's rows: an icon's count colour and mask rows together and run from the bottom; a
// bitmap file's run from the bottom, or from the top when its height is negative.
struct DibRows {
  // After dibRows, both counts are positive and ROWS counts the picture's own rows, without those
  // of the mask.
  std::int32_t width = 0;
  std::int32_t rows = 0;
  bool topDown = false;
};

std::optional<DibRows> dibRows(std::string_view data, const DirectoryEntry* entry) {
  const auto width = static_cast<std::int32_t>(le32(data, 4));
  const auto height = static_cast<std::int32_t>(le32(data, 8));
  // The smallest 32-bit integer has no positive counterpart, so negating it below would overflow.
  if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min()) return std::nullopt;
  if (entry == nullptr) return DibRows{width, height < 0 ? -height : height, height < 0};
  if (height < 0) return std::nullopt;
  // Half the height, rounded up without the overflow that adding 1 first could cause: 64 gives 32
  // rows, 65 gives 33. readDib refuses odd heights later, after its size limit, so an oversized
  // odd height is reported as too large.
  return DibRows{width, height / 2 + height % 2, false};
}

// The bitmap header at the start of DATA: an icon entry's, with its transparency mask, when
// ENTRY is given; else that of a bitmap file, whose pixels start at PIXELS when it says so.
IconChoice readDib(std::string_view data, const DirectoryEntry* entry, std::uint32_t pixels = 0) {
  if (data.size() < kInfoHeaderSize) return IconError::BadImageHeader;
  const std::uint32_t headerSize = le32(data, 0);
  if (headerSize < kInfoHeaderSize || headerSize > data.size()) return IconError::BadImageHeader;
  const std::optional<DibRows> shape = dibRows(data, entry);
  if (!shape) return IconError::BadImageHeader;
  const std::int32_t maxSide = entry ? kMaxIconSide : kMaxPictureSide;
  if (shape->width > maxSide || shape->rows > maxSide) return IconError::TooLarge;
  if (entry && le32(data, 8) % 2 != 0) return IconError::BadImageHeader;
  if (entry && (shape->width != entry->width ||
                (shape->rows != entry->height && 2 * shape->rows != entry->height))) {
    return IconError::SizeMismatch;
  }
  const std::uint32_t bits = le16(data, 14);
  const std::uint32_t compression = le32(data, 16);
  if (le16(data, 12) != 1 || !allowedBitCount(bits) ||
      !allowedCompression(compression, bits, entry == nullptr)) {
    return IconError::BadFormat;
  }
  // Masks follow a 40-byte header and sit inside the later, longer headers.
  const bool masksAfterHeader = compression == kBitFields && headerSize == kInfoHeaderSize;
  if (compression == kBitFields && !masksAfterHeader && headerSize < kInfoHeaderSize + 12) {
    return IconError::BadImageHeader;
  }
  const std::uint64_t usedColours = le32(data, 32);
  const std::uint64_t paletteEntries = usedColours != 0 ? usedColours
                                       : bits <= 8      ? std::uint64_t{1} << bits
                                                        : 0;
  const auto rows = static_cast<std::uint64_t>(shape->rows);
  const bool runs = runLength(compression, bits);
  // Runs take what they take: the rows have no stride, and all the rest is theirs.
  const std::uint64_t xorStride =
      runs ? 0 : (static_cast<std::uint64_t>(shape->width) * bits + 31) / 32 * 4;
  const std::uint64_t andStride =
      entry ? (static_cast<std::uint64_t>(shape->width) + 31) / 32 * 4 : 0;
  const std::uint64_t paletteOffset = headerSize + (masksAfterHeader ? 12 : 0);
  const std::uint64_t xorOffset = pixels != 0 ? pixels : paletteOffset + 4 * paletteEntries;
  const std::uint64_t andOffset = xorOffset + xorStride * rows;
  if (paletteOffset + 4 * std::min(paletteEntries, std::uint64_t{256}) > data.size() ||
      andOffset + andStride * rows > data.size()) {
    return IconError::PixelsOutsideEntry;
  }
  const auto masks = colourMasks(data, compression, bits);
  if (!masks) return IconError::BadFormat;
  const DibLayout layout{static_cast<int>(bits),
                         paletteOffset,
                         std::min(paletteEntries, (data.size() - paletteOffset) / 4),
                         xorOffset,
                         xorStride,
                         andOffset,
                         andStride,
                         *masks,
                         shape->topDown,
                         runs};
  return IconImage{IconImageKind::Dib,      shape->width,
                   shape->rows,             static_cast<int>(bits),
                   data,                    layout};
}

// A bitmap file whose header gives its pixels an alpha channel.
bool hasAlphaMask(std::string_view dib) {
  // The header's length is tested first, since the mask is part of the header only from 56 bytes
  // on. The caller must have had the header accepted by readDib, so that its length lies within
  // the data.
  return le32(dib, 0) >= kAlphaMaskAt + 4 && le32(dib, kAlphaMaskAt) != 0;
}

IconChoice readEntry(std::string_view file, const DirectoryEntry& entry) {
  // Offset and size are not added, as their 32-bit sum could wrap; once the first test passes, the
  // subtraction cannot.
  if (entry.offset > file.size() || entry.size > file.size() - entry.offset) {
    return IconError::EntryOutsideFile;
  }
  const std::string_view data = file.substr(entry.offset, entry.size);
  // A PNG's size is not compared with the directory, unlike a bitmap's: its own header decides.
  if (data.starts_with(kPngSignature)) return readPng(data);
  return readDib(data, &entry);
}

bool fits(const IconImage& image, int side) { return image.width <= side && image.height <= side; }

// Not the opposite of fits: an image of 16 x 48 does neither at side 32.
bool covers(const IconImage& image, int side) {
  return image.width >= side && image.height >= side;
}

// True when CANDIDATE is to be shown at SIDE x SIDE rather than BEST.
bool preferred(const IconImage& candidate, const IconImage& best, int side) {
  // An image that fits beats one that does not. Past this line both are alike in that, so testing
  // the candidate speaks for both: of 16, 24 and 48 at side 32 the 24 wins, of 48 and 64 the 48.
  if (fits(candidate, side) != fits(best, side)) return fits(candidate, side);
  const int candidateArea = candidate.width * candidate.height;
  const int bestArea = best.width * best.height;
  if (candidateArea != bestArea) {
    return fits(candidate, side) ? candidateArea > bestArea : candidateArea < bestArea;
  }
  // A complete tie answers false, which keeps the entry that came first in the directory.
  return candidate.depth > best.depth;
}

// True when CANDIDATE makes a thumbnail of SIDE x SIDE rather than BEST.
bool preferredForThumbnail(const IconImage& candidate, const IconImage& best, int side) {
  // The mirror image of preferred: at side 40, of 32, 48 and 256 the 48 wins, and of 16 and 32 the
  // 32.
  if (covers(candidate, side) != covers(best, side)) return covers(candidate, side);
  const int candidateArea = candidate.width * candidate.height;
  const int bestArea = best.width * best.height;
  if (candidateArea != bestArea) {
    return covers(candidate, side) ? candidateArea < bestArea : candidateArea > bestArea;
  }
  return candidate.depth > best.depth;
}

using Preference = bool (*)(const IconImage& candidate, const IconImage& best, int side);

// Declared ahead for the public functions; the definitions stand in the second unnamed namespace
// below, which is the same one within a source file.
IconChoice bestIconImage(std::string_view file, int side, Preference preference);

// Hands each entry of the directory, readable or not, to USE in the directory's order; the
// fault of the header or of the directory when there are no entries to read.
std::optional<IconError> readEntries(std::string_view file,
                                     const std::function<void(const IconChoice&)>& use);

// The one place where a fault becomes a Failure, carrying both the wording of describe and the
// code itself.
Result<IconImage> asResult(const IconChoice& choice) {
  if (const auto* error = std::get_if<IconError>(&choice)) {
    return Failure{std::string(describe(*error)), *error};
  }
  return std::get<IconImage>(choice);
}

class IconErrorCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "icon"; }
  std::string message(int error) const override {
    return std::string(describe(static_cast<IconError>(error)));
  }
};

}  // namespace

std::error_code make_error_code(IconError error) {
  // Error codes keep a pointer to their category and compare it by address, so there must be a
  // single object that lasts.
  static const IconErrorCategory category;
  return {static_cast<int>(error), category};
}

std::string_view describe(IconError error) {
  switch (error) {
    case IconError::NotAnIcon:
      return "not an icon file";
    case IconError::NoEntries:
      return "the icon file holds no images";
    case IconError::DirectoryTruncated:
      return "the icon file ends inside its directory";
    case IconError::EntryOutsideFile:
      return "an icon image lies beyond the end of the file";
    case IconError::BadImageHeader:
      return "an icon image has a damaged header";
    case IconError::SizeMismatch:
      return "an icon image's size disagrees with the directory";
    case IconError::TooLarge:
      return "an icon image is larger than 256 x 256 pixels";
    case IconError::BadFormat:
      return "an icon image has an unsupported pixel format";
    case IconError::PixelsOutsideEntry:
      return "an icon image's pixels are cut short";
  }
  // Reached only for numbers outside the enumeration, which an error code's message can be asked
  // for.
  return "damaged icon file";
}

std::optional<IconImage> readBitmapFile(std::string_view file) {
  if (file.size() < kFileHeaderSize || !file.starts_with("BM")) return std::nullopt;
  const std::string_view dib = file.substr(kFileHeaderSize);
  const std::uint32_t pixels = le32(file, 10);
  // An offset inside the file header is refused; it would also wrap in the subtraction below.
  // readDib counts from the bitmap header, so a file offset of 54 becomes 40.
  if (pixels != 0 && pixels < kFileHeaderSize) return std::nullopt;
  const IconChoice read = readDib(dib, nullptr, pixels == 0 ? 0 : pixels - kFileHeaderSize);
  const auto* image = std::get_if<IconImage>(&read);
  // Only 32-bit images are tested for an alpha mask.
  if (image == nullptr || (image->depth == 32 && hasAlphaMask(dib))) return std::nullopt;
  return *image;
}

bool hasIconHeader(std::string_view file) {
  // Six bytes are asked for although four are read here, so that readEntries can go on to read the
  // count.
  if (file.size() < kHeaderSize || le16(file, 0) != 0) return false;
  const std::uint32_t type = le16(file, 2);
  return type == 1 || type == 2;
}

Result<IconImage> chooseIconImage(std::string_view file, int side) {
  return asResult(bestIconImage(file, side, preferred));
}

Result<IconImage> chooseThumbnailImage(std::string_view file, int side) {
  return asResult(bestIconImage(file, side, preferredForThumbnail));
}

std::vector<IconImage> readableIconImages(std::string_view file) {
  std::vector<IconImage> images;
  // The returned fault is dropped on purpose of the result: a bad header or directory just leaves
  // the list empty.
  readEntries(file, [&images](const IconChoice& entry) {
    if (const auto* image = std::get_if<IconImage>(&entry)) images.push_back(*image);
  });
  return images;
}

namespace {

// The readable entry that PREFERENCE puts first; when none is readable, the first entry's fault.
IconChoice bestIconImage(std::string_view file, int side, Preference preference) {
  std::optional<IconImage> best;
  std::optional<IconError> firstFault;
  const std::optional<IconError> fault = readEntries(file, [&](const IconChoice& entry) {
    if (const auto* entryFault = std::get_if<IconError>(&entry)) {
      // Later faults are ignored, and this one matters only if no entry turns out readable.
      if (!firstFault) firstFault = *entryFault;
    } else if (const auto& image = std::get<IconImage>(entry);
               !best || preference(image, *best, side)) {
      best = image;
    }
  });
  if (fault) return *fault;
  if (best) return *best;
  // Holds a value here: without a fault readEntries has handed over at least one entry, and each
  // sets either an image or a fault.
  return *firstFault;
}

std::optional<IconError> readEntries(std::string_view file,
                                     const std::function<void(const IconChoice&)>& use) {
  if (!hasIconHeader(file)) return IconError::NotAnIcon;
  const std::size_t count = le16(file, 4);
  if (count == 0) return IconError::NoEntries;
  // The whole directory is checked before any entry is read: three entries need 6 + 3 * 16 = 54
  // bytes.
  if (file.size() < kHeaderSize + count * kDirectoryEntrySize) {
    return IconError::DirectoryTruncated;
  }
  for (std::size_t index = 0; index < count; ++index) {
    // A damaged entry is passed on like a good one and does not end the loop.
    use(readEntry(file, directoryEntry(file, index)));
  }
  return std::nullopt;
}

}  // namespace

}  // namespace platform
