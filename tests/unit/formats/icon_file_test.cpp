/*
 * Checks which entry of an icon file is picked for a size and which error a damaged file gives.
 * The choice tests build a file in memory and turn the returned image back into an entry's index
 * by its place in the file, so that equal entries can be told apart. Two choosers are held to
 * different rules: for showing, an entry that fits within the size comes first; for a thumbnail,
 * one that covers it. The damage tests spoil a good file in one way at a time, or cut it at each
 * length.
 */
#include "platform/formats/icon_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "icon_fixtures.h"

namespace {

using namespace icon_fixtures;
using platform::IconError;
using platform::IconImage;
using platform::IconImageKind;

// Index of the entry whose data the choice points at, or -1.
int chosenIndex(const std::string& file, const platform::Result<IconImage>& choice) {
  if (!choice) return -1;
  const IconImage* image = &*choice;
  // The image's data is a view into FILE, so the distance between the pointers is the offset that
  // the directory records. FILE must therefore be the very string that the choice was made from,
  // not a copy.
  const auto offset = static_cast<std::size_t>(image->data.data() - file.data());
  for (std::size_t i = 0; i < get16(file, 4); ++i) {
    if (entryOffset(file, i) == offset) return static_cast<int>(i);
  }
  // Data that starts at no entry's offset ends here, and no case expects -1, so the test fails.
  return -1;
}

// CHOSEN counts from 0 in the order of ENTRIES, which is the order of the directory.
struct ChoiceCase {
  const char* name;
  std::vector<Entry> entries;
  int chosen;
};

TEST(IconFileChoice, PicksTheEntryShownAt32) {
  // Entries that fit in 32 x 32 come before larger ones, however shallow: 8 x 8 at 1 bit beats 256
  // x 256 at 32. Among those that fit the largest wins, then the deepest, then the first. Only
  // when none fits is the smallest of the larger ones taken. A PNG competes by size and depth like
  // a bitmap.
  const std::vector<ChoiceCase> cases = {
      {"the deepest 32 x 32",
       {dibEntry(16, 16, 4), dibEntry(32, 32, 4), dibEntry(32, 32, 8), dibEntry(48, 48, 32)},
       2},
      {"the smallest larger when none fits", {dibEntry(64, 64, 32), dibEntry(48, 48, 32)}, 1},
      {"the largest smaller", {dibEntry(16, 16, 32), dibEntry(24, 24, 32)}, 1},
      {"a fitting bitmap over a larger PNG", {pngEntry(256, 256), dibEntry(32, 32, 4)}, 1},
      {"a PNG when it is the deepest of its size", {dibEntry(32, 32, 8), pngEntry(32, 32)}, 1},
      {"a lone 256 PNG", {pngEntry(256, 256)}, 0},
      {"the first of equal size and depth", {dibEntry(32, 32, 8), dibEntry(32, 32, 8)}, 0},
      {"size before depth", {dibEntry(16, 16, 32), dibEntry(32, 32, 1)}, 1},
      {"a small one over a far larger one", {dibEntry(256, 256, 32), dibEntry(8, 8, 1)}, 1},
      {"a 33 wide one does not fit", {dibEntry(33, 33, 32), dibEntry(16, 16, 4)}, 1},
  };
  for (const ChoiceCase& c : cases) {
    const std::string file = iconFile(c.entries);
    EXPECT_EQ(chosenIndex(file, platform::chooseIconImage(file)), c.chosen) << c.name;
  }
}

// Serves both the choice for showing and the choice for a thumbnail; SIDE is the size asked for,
// in pixels.
struct DeviceSizeCase {
  const char* name;
  int side;
  std::vector<Entry> entries;
  int chosen;
};

// On a screen of 2 or 1.5 device pixels to a logical pixel the rule is the same at 64 or 48.
TEST(IconFileChoice, PicksTheEntryShownAtADeviceSize) {
  // The 32 x 32 entry of 4 bits still beats the 256 PNG at 64, as it fits and the PNG does not. At
  // 48 the 8 bit entry of that size beats both a deeper 32 and a deeper 64.
  const std::vector<DeviceSizeCase> cases = {
      {"the 64 among 16 to 128", 64,
       {dibEntry(16, 16, 4), dibEntry(32, 32, 8), dibEntry(64, 64, 8), dibEntry(128, 128, 32)},
       2},
      {"the deepest 64", 64, {dibEntry(64, 64, 4), pngEntry(64, 64), dibEntry(64, 64, 8)}, 1},
      {"a 48 when there is no 64", 64, {dibEntry(32, 32, 32), dibEntry(48, 48, 4)}, 1},
      {"the 32 when nothing larger fits", 64, {pngEntry(256, 256), dibEntry(32, 32, 4)}, 1},
      {"the smallest larger when none fits", 64, {pngEntry(256, 256), pngEntry(128, 128)}, 1},
      {"the 48 at one and a half", 48,
       {dibEntry(32, 32, 32), dibEntry(48, 48, 8), dibEntry(64, 64, 32)}, 1},
  };
  for (const DeviceSizeCase& c : cases) {
    const std::string file = iconFile(c.entries);
    EXPECT_EQ(chosenIndex(file, platform::chooseIconImage(file, c.side)), c.chosen) << c.name;
  }
}

// A thumbnail is made from the smallest entry that covers its size, scaled down, never from
// one enlarged while a larger one is there.
TEST(IconFileChoice, PicksTheEntryForAThumbnail) {
  // For 200 the 256 PNG is taken over the 128 that the rule for showing would pick. Covering needs
  // both sides: an entry of 64 x 32 does not cover 48, so the 96 x 96 wins in spite of its lower
  // depth. When nothing covers the size, the largest entry is the nearest there is.
  const std::vector<DeviceSizeCase> cases = {
      {"the smallest at least 128", 128,
       {dibEntry(32, 32, 32), pngEntry(256, 256), dibEntry(128, 128, 32), dibEntry(48, 48, 8)},
       2},
      {"a 256 for 200", 200, {pngEntry(256, 256), dibEntry(128, 128, 32)}, 0},
      {"the largest when none is that large", 256, {dibEntry(48, 48, 32), dibEntry(32, 32, 32)},
       0},
      {"the largest for 512", 512, {dibEntry(32, 32, 8), pngEntry(256, 256)}, 1},
      {"the deeper of one size", 48, {dibEntry(48, 48, 4), dibEntry(48, 48, 32), dibEntry(48, 48, 8)},
       1},
      {"the first of one size and depth", 32, {dibEntry(32, 32, 8), dibEntry(32, 32, 8)}, 0},
      {"size before depth", 64, {dibEntry(256, 256, 1), pngEntry(32, 32)}, 0},
      {"one too narrow does not cover", 48, {dibEntry(64, 32, 32), dibEntry(96, 96, 8)}, 1},
  };
  for (const DeviceSizeCase& c : cases) {
    const std::string file = iconFile(c.entries);
    EXPECT_EQ(chosenIndex(file, platform::chooseThumbnailImage(file, c.side)), c.chosen)
        << c.name;
  }
}

TEST(IconFileChoice, ReadsSizeAndDepthFromTheImage) {
  // The icon file lives only until the end of this statement, so the checks below read the image's
  // own numbers and not its data, which points into the file.
  const IconImage png =
      *platform::chooseIconImage(iconFile({pngEntry(20, 18)}));
  EXPECT_EQ(png.kind, IconImageKind::Png);
  EXPECT_EQ(png.width, 20);
  EXPECT_EQ(png.height, 18);
  EXPECT_EQ(png.depth, 32);
  // Neither entry fits in 32 x 32, so the smaller of the two is chosen, and its kind and depth
  // show that it is the bitmap.
  const std::string file = iconFile({pngEntry(256, 256), dibEntry(48, 48, 4)});
  const IconImage dib = *platform::chooseIconImage(file);
  EXPECT_EQ(dib.kind, IconImageKind::Dib);
  EXPECT_EQ(dib.width, 48);
  EXPECT_EQ(dib.height, 48);
  EXPECT_EQ(dib.depth, 4);
}

TEST(IconFileChoice, CursorDepthComesFromTheImageNotTheHotspot) {
  Entry shallow = dibEntry(32, 32, 1);
  shallow.planes = 3;     // hotspot x
  shallow.bitCount = 30;  // hotspot y, which as a depth would win
  Entry deep = dibEntry(32, 32, 8);
  deep.planes = 0;
  deep.bitCount = 0;
  // Type 2 marks a cursor file, whose directory holds the hotspot where an icon's holds planes and
  // depth. Read as depths, 30 would beat 0 and pick the first entry; the images' own depths, 1 and
  // 8, pick the second.
  const std::string file = iconFile({shallow, deep}, 2);
  EXPECT_EQ(chosenIndex(file, platform::chooseIconImage(file)), 1);
}

TEST(IconFileChoice, PassesOverADamagedEntry) {
  std::string file = iconFile({dibEntry(32, 32, 8), dibEntry(16, 16, 4)});
  // Byte 12 of a directory entry is its data offset. Set to the file's size, it leaves no byte for
  // the data, so the 32 x 32 entry that would win is skipped and the 16 x 16 one is taken.
  put32(file, directoryAt(0) + 12, static_cast<std::uint32_t>(file.size()));
  EXPECT_EQ(chosenIndex(file, platform::chooseIconImage(file)), 1);
}

// The directory says 16 x 32 and the bitmap 16 x 32 rows in all: the image is 16 x 16.
TEST(IconFileChoice, AcceptsADirectoryHeightCountingTheMaskRows) {
  Entry entry = dibEntry(16, 16, 8);
  entry.height = 32;
  const IconImage image = *platform::chooseIconImage(iconFile({entry}));
  EXPECT_EQ(image.width, 16);
  EXPECT_EQ(image.height, 16);
}

// DAMAGE edits, in place, the bytes of a good file that holds ENTRY alone; ERROR is what the
// choice must then report.
struct DamageCase {
  const char* name;
  Entry entry;
  std::function<void(std::string&)> damage;
  IconError error;
};

// Offsets in a one-entry file: the directory entry, then the entry's data at 22.
constexpr std::size_t kEntry = 6;
// The file header takes 6 bytes and the one directory entry 16, so 6 + 16 = 22. From there a
// bitmap header has its width at 4, its rows at 8, planes at 12, depth at 14, compression at 16,
// colours used at 32 and, with bit fields, the red, green and blue masks from 40.
constexpr std::size_t kData = 22;

TEST(IconFileDamage, RejectsDamagedFiles) {
  const Entry bitmap = dibEntry(32, 32, 8);
  const Entry png = pngEntry(32, 32);
  // Compression 3 means bit fields: the three masks after it say which bits of a 16 bit pixel are
  // red, green and blue.
  const Entry fields{dibBytes({2, 2, 16, {}, {}, {}, 3, {0xF800, 0x07E0, 0x001F}}), 2, 2, 1, 16};
  // Some values are picked to overflow 32 bits. Offset 0xFFFFFFF0 plus size 0x20 wraps to 0x10,
  // which would look inside the file, and 0x40000000 colours of 4 bytes wrap to 0. A row count
  // covers colour and mask rows together, so 63 cannot be halved. PNG numbers have their high byte
  // first: a 1 in the third byte of width 32 makes 256 + 32 = 288.
  const std::vector<DamageCase> cases = {
      {"a bitmap file", bitmap, [](std::string& f) { f.replace(0, 2, "BM"); },
       IconError::NotAnIcon},
      {"reserved not zero", bitmap, [](std::string& f) { put16(f, 0, 1); }, IconError::NotAnIcon},
      {"type 3", bitmap, [](std::string& f) { put16(f, 2, 3); }, IconError::NotAnIcon},
      {"shorter than a header", bitmap, [](std::string& f) { f.resize(5); }, IconError::NotAnIcon},
      {"no entries", bitmap, [](std::string& f) { f.resize(6), put16(f, 4, 0); },
       IconError::NoEntries},
      {"directory cut short", bitmap, [](std::string& f) { f.resize(kEntry + 15); },
       IconError::DirectoryTruncated},
      {"more entries than the file holds", bitmap, [](std::string& f) { put16(f, 4, 200); },
       IconError::DirectoryTruncated},
      {"offset beyond the end", bitmap,
       [](std::string& f) { put32(f, kEntry + 12, static_cast<std::uint32_t>(f.size() + 1)); },
       IconError::EntryOutsideFile},
      {"offset and size wrapping around", bitmap,
       [](std::string& f) { put32(f, kEntry + 12, 0xFFFFFFF0), put32(f, kEntry + 8, 0x20); },
       IconError::EntryOutsideFile},
      {"data cut short", bitmap, [](std::string& f) { f.pop_back(); }, IconError::EntryOutsideFile},
      {"entry size too small for its pixels", bitmap,
       [](std::string& f) { put32(f, kEntry + 8, get32(f, kEntry + 8) - 1); },
       IconError::PixelsOutsideEntry},
      {"colours used beyond the entry", bitmap,
       [](std::string& f) { put32(f, kData + 32, 0x40000000); }, IconError::PixelsOutsideEntry},
      {"directory width not the bitmap's", bitmap, [](std::string& f) { f[kEntry] = 17; },
       IconError::SizeMismatch},
      {"directory height not the bitmap's", bitmap, [](std::string& f) { f[kEntry + 1] = 8; },
       IconError::SizeMismatch},
      {"bitmap wider than 256", bitmap, [](std::string& f) { put32(f, kData + 4, 257); },
       IconError::TooLarge},
      {"a bomb's huge bitmap", bitmap,
       [](std::string& f) { put32(f, kData + 4, 0xFFFF), put32(f, kData + 8, 0xFFFF * 2); },
       IconError::TooLarge},
      {"top-down rows", bitmap,
       [](std::string& f) { put32(f, kData + 8, static_cast<std::uint32_t>(-64)); },
       IconError::BadImageHeader},
      {"odd row count", bitmap, [](std::string& f) { put32(f, kData + 8, 63); },
       IconError::BadImageHeader},
      {"an old 12-byte header", bitmap, [](std::string& f) { put32(f, kData, 12); },
       IconError::BadImageHeader},
      {"header longer than the entry", bitmap, [](std::string& f) { put32(f, kData, 0x10000); },
       IconError::BadImageHeader},
      {"two planes", bitmap, [](std::string& f) { put16(f, kData + 12, 2); }, IconError::BadFormat},
      {"2 bits a pixel", bitmap, [](std::string& f) { put16(f, kData + 14, 2); },
       IconError::BadFormat},
      {"run-length compressed", bitmap, [](std::string& f) { put32(f, kData + 16, 1); },
       IconError::BadFormat},
      {"bit fields on 8 bits", bitmap, [](std::string& f) { put32(f, kData + 16, 3); },
       IconError::BadFormat},
      {"no green mask", fields, [](std::string& f) { put32(f, kData + 44, 0); },
       IconError::BadFormat},
      {"a mask in two runs", fields, [](std::string& f) { put32(f, kData + 44, 0x0520); },
       IconError::BadFormat},
      {"a mask beyond 16 bits", fields, [](std::string& f) { put32(f, kData + 40, 0x10000); },
       IconError::BadFormat},
      // A PNG holds its IHDR length at 8, its type at 12, width at 16, bit depth and colour
      // type at 24 and 25.
      {"PNG shorter than its header", png, [](std::string& f) { put32(f, kEntry + 8, 30); },
       IconError::BadImageHeader},
      {"PNG without IHDR first", png, [](std::string& f) { f[kData + 12] = 'X'; },
       IconError::BadImageHeader},
      {"PNG colour type 5", png, [](std::string& f) { f[kData + 25] = 5; },
       IconError::BadImageHeader},
      {"PNG RGBA at 4 bits", png, [](std::string& f) { f[kData + 24] = 4; },
       IconError::BadImageHeader},
      {"PNG 288 wide", png, [](std::string& f) { f[kData + 18] = 1; }, IconError::TooLarge},
  };
  for (const DamageCase& c : cases) {
    // The file is built anew for each case, since the damage changes it in place.
    std::string file = iconFile({c.entry});
    // The file must be accepted before it is damaged, or the refusal below could have another
    // cause.
    ASSERT_TRUE(platform::chooseIconImage(file)) << c.name;
    c.damage(file);
    const auto choice = platform::chooseIconImage(file);
    // The error is read next, and there is one only when the choice has failed.
    ASSERT_FALSE(choice) << c.name;
    EXPECT_EQ(choice.error(), c.error) << c.name;
  }
}

// Every prefix of a file goes into a buffer of its own size, so that a read past the end
// shows under AddressSanitizer.
TEST(IconFileDamage, EveryTruncationFailsCleanly) {
  // The last entry, 32 x 32 at 32 bits, is the one that the whole file would give. With its data
  // cut, an earlier entry may still be chosen.
  const std::string whole = iconFile({dibEntry(16, 16, 4), pngEntry(24, 24), dibEntry(32, 32, 32)});
  // The lengths run from an empty buffer to one byte short of the whole file, so each is a real
  // cut.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    const std::unique_ptr<char[]> prefix(new char[length]);
    std::copy_n(whole.data(), length, prefix.get());
    const auto choice = platform::chooseIconImage({prefix.get(), length});
    if (choice) {
      const IconImage* image = &*choice;
      // The chosen data must end within the prefix, even where the directory still promises more.
      EXPECT_LE(image->data.data() + image->data.size(), prefix.get() + length);
      // Every cut takes at least the final byte of the last entry's data, so a width of 32 would
      // mean that a damaged entry was accepted.
      EXPECT_NE(image->width, 32) << "the last entry cannot survive a cut at " << length;
    }
  }
  // With a single entry there is no other to fall back on, so here each cut must be refused
  // outright.
  const std::string one = iconFile({dibEntry(32, 32, 8)});
  for (std::size_t length = 0; length < one.size(); ++length) {
    EXPECT_FALSE(platform::chooseIconImage(one.substr(0, length))) << length;
  }
}

}  // namespace
