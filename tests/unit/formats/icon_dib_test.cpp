/*
 * Checks the pixels decoded from an icon's bitmap at each colour depth, with transparency from the
 * mask or from alpha. Each test builds an icon file in memory, lets chooseIconImage find the image
 * and hands that choice to decodeIconDib. Rows are described from the top, as the expected
 * 0xAARRGGBB pixels are.
 */
#include "platform/formats/icon_dib.h"

#include <gtest/gtest.h>

#include "icon_fixtures.h"

namespace {

using namespace icon_fixtures;
using namespace std::string_literals;

struct PixelCase {
  const char* name;
  Dib dib;
  std::vector<std::uint32_t> argb;  // 2 x 2, from the top
};

TEST(IconDib, DecodesEachDepthWithItsTransparency) {
  // Literals that hold a zero byte carry the s suffix, since a plain one would end at that byte.
  // In the 1 bit case the second row is 0x80, white then black, and its mask 0x40 clears the
  // second pixel, giving 0xFFFFFFFF and 0. At 32 bits the mask counts only when every alpha byte
  // is zero.
  const std::vector<PixelCase> cases = {
      {"1 bit, the mask clears a pixel",
       {2, 2, 1, {0x000000, 0xFFFFFF}, {"\x40", "\x80"}, {"\x00"s, "\x40"}},
       {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0x00000000}},
      {"4 bit, an index past the palette is black",
       {2, 2, 4, {0x112233, 0x445566}, {"\x01", "\x12"}, {}},
       {0xFF112233, 0xFF445566, 0xFF445566, 0xFF000000}},
      {"8 bit",
       {2, 2, 8, {0xAA0000, 0x00BB00, 0x0000CC}, {"\x00\x01"s, "\x02\x00"s}, {"\x80"}},
       {0x00000000, 0xFF00BB00, 0xFF0000CC, 0xFFAA0000}},
      {"16 bit, 5-5-5",
       {2, 2, 16, {}, {"\x00\x7C\xE0\x03"s, "\x1F\x00\xFF\x7F"s}, {}},
       {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}},
      {"16 bit, 5-6-5 bit fields",
       {2, 2, 16, {}, {"\x00\xF8\xE0\x07"s, "\x1F\x00\x00\x00"s}, {}, 3, {0xF800, 0x07E0, 0x001F}},
       {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000}},
      {"24 bit, blue first",
       {2, 2, 24, {}, {"\x01\x02\x03\x04\x05\x06", "\x07\x08\x09\x0A\x0B\x0C"}, {"\x00"s, "\xC0"}},
       {0xFF030201, 0xFF060504, 0x00000000, 0x00000000}},
      {"32 bit alpha wins over the mask",
       {2,
        2,
        32,
        {},
        {"\x10\x20\x30\x80\x40\x50\x60\x00"s, "\x01\x02\x03\xFF\x00\x00\x00\x00"s},
        {"\xC0", "\xC0"}},
       {0x80302010, 0x00605040, 0xFF030201, 0x00000000}},
      {"32 bit without alpha takes the mask",
       {2,
        2,
        32,
        {},
        {"\x10\x20\x30\x00\x40\x50\x60\x00"s, "\x01\x02\x03\x00\x04\x05\x06\x00"s},
        {"\x40", "\x80"}},
       {0xFF302010, 0x00000000, 0x00000000, 0xFF060504}},
  };
  for (const PixelCase& c : cases) {
    // The choice points into the file's bytes, so the file is kept in a variable until the image
    // is decoded.
    const std::string file = iconFile({{dibBytes(c.dib), 2, 2, 1, 0}});
    const auto choice = platform::chooseIconImage(file);
    // The choice is dereferenced next, so a refused file must stop the test here.
    ASSERT_TRUE(choice) << c.name;
    const platform::Bitmap bitmap = platform::decodeIconDib(*choice);
    EXPECT_EQ(bitmap.width, 2) << c.name;
    EXPECT_EQ(bitmap.height, 2) << c.name;
    EXPECT_EQ(bitmap.argb, c.argb) << c.name;
  }
}

// Rows are stored bottom first and padded to four bytes; a 3-wide image shows both.
TEST(IconDib, ReadsPaddedRowsFromTheBottom) {
  // Three 8 bit pixels fill 3 bytes, and a fourth pads the row. Each row has a colour of its own,
  // so rows in the wrong order, or a step of 3 bytes instead of 4, change the result.
  const Dib dib{
      3, 3, 8, {0x000001, 0x000002, 0x000003}, {"\x00\x00\x00"s, "\x01\x01\x01", "\x02\x02\x02"},
      {}};
  const std::string file = iconFile({{dibBytes(dib), 3, 3, 1, 8}});
  const platform::Bitmap bitmap =
      platform::decodeIconDib(*platform::chooseIconImage(file));
  const std::vector<std::uint32_t> expected = {0xFF000001, 0xFF000001, 0xFF000001,
                                               0xFF000002, 0xFF000002, 0xFF000002,
                                               0xFF000003, 0xFF000003, 0xFF000003};
  EXPECT_EQ(bitmap.argb, expected);
}

}  // namespace
