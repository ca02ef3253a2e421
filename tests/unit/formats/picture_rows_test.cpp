#include "platform/formats/picture_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::DrawnSide;
using platform::Picture;
using platform::PictureRows;

// The picture of ARGB, WIDTH pixels a row, fed row by row until the rows say they are complete.
Picture built(int width, int height, DrawnSide largest, const std::vector<std::uint32_t>& argb,
              platform::Keep keep = platform::Keep::Both) {
  PictureRows rows(width, height, largest, keep);
  for (int y = 0; !rows.complete(); ++y) rows.add(argb.data() + y * width);
  return rows.take("built");
}

TEST(PictureRows, APictureThatFitsIsKeptWhole) {
  const std::vector<std::uint32_t> argb = {1, 2, 3, 4, 5, 6};
  const Picture picture = built(3, 2, {3, 6}, argb);
  EXPECT_EQ(picture.bitmap.argb, argb);
  EXPECT_EQ(picture.bitmap.width, 3);
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 2);
  EXPECT_FALSE(picture.cut());
  EXPECT_TRUE(picture.whole->argb.empty());
  EXPECT_EQ(picture.source, "built");
}

// A 5 x 3 picture where a side of 2 is the most that is drawn, 3 on the finest screen: its
// top-left 2 x 2 at its own size, and its whole in blocks of 2 x 1, the last column one pixel
// wide. A block's colour is its pixels' weighted by their alpha; its alpha their mean.
TEST(PictureRows, ALargerPictureKeepsItsCornerAndItsWholeReduced) {
  const std::uint32_t red = 0xFFFF0000, halfBlue = 0x800000FF, clear = 0x0012FF34;
  const std::vector<std::uint32_t> argb = {
      red,   halfBlue, red,   red,   halfBlue,  //
      clear, clear,    red,   clear, red,       //
      red,   red,      clear, clear, clear,
  };
  const Picture picture = built(5, 3, {2, 3}, argb);
  EXPECT_TRUE(picture.cut());
  EXPECT_EQ(picture.width, 5);
  EXPECT_EQ(picture.height, 3);
  EXPECT_EQ(picture.bitmap.width, 2);
  EXPECT_EQ(picture.bitmap.height, 2);
  EXPECT_EQ(picture.bitmap.argb, (std::vector<std::uint32_t>{red, halfBlue, clear, clear}));
  EXPECT_EQ(picture.whole->width, 3);
  EXPECT_EQ(picture.whole->height, 3);
  // Red at 255 and blue at 128: red weighs 255 / 383 of the colour.
  const std::uint32_t mixed = 0xC0AA0055;
  const std::vector<std::uint32_t> expected = {
      mixed,      0xFFFF0000, 0x800000FF,  //
      0x00000000, 0x80FF0000, 0xFFFF0000,  //
      0xFFFF0000, 0x00000000, 0x00000000,
  };
  EXPECT_EQ(picture.whole->argb, expected);

  // Each kept alone is the same; the bitmap alone needs only the rows of its part.
  const std::vector<std::uint32_t> twoRows(argb.begin(), argb.begin() + 10);
  const Picture bitmapOnly = built(5, 3, {2, 3}, twoRows, platform::Keep::Bitmap);
  EXPECT_EQ(bitmapOnly.height, 3);
  EXPECT_EQ(bitmapOnly.bitmap.argb, picture.bitmap.argb);
  EXPECT_TRUE(bitmapOnly.whole->argb.empty());
  const Picture wholeOnly = built(5, 3, {2, 3}, argb, platform::Keep::Whole);
  EXPECT_EQ(wholeOnly.whole->argb, expected);
  EXPECT_TRUE(wholeOnly.bitmap.argb.empty());
}

// Pixels given in any order, a row's every other pixel at a time, as an interlaced image's
// passes give them: the same picture as its rows from the top, kept both ways or each alone.
TEST(PictureRows, PixelsInAnyOrderMakeThePictureTheRowsMake) {
  constexpr int width = 7, height = 5;
  std::vector<std::uint32_t> argb;
  for (std::uint32_t i = 0; i < width * height; ++i) {
    argb.push_back((i * 40 % 256) << 24 | i * 0x030507);
  }
  for (const platform::Keep keep :
       {platform::Keep::Both, platform::Keep::Bitmap, platform::Keep::Whole}) {
    const Picture fromTop = built(width, height, {3, 4}, argb, keep);
    PictureRows rows(width, height, {3, 4}, keep, platform::Order::AnyOrder);
    for (const int first : {1, 0}) {
      for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint32_t> spaced;
        for (int x = first; x < width; x += 2) spaced.push_back(argb[y * width + x]);
        rows.addSpaced(y, first, 2, spaced.data(), static_cast<int>(spaced.size()));
      }
    }
    const Picture anyOrder = rows.take("built");
    EXPECT_EQ(anyOrder.bitmap.argb, fromTop.bitmap.argb) << static_cast<int>(keep);
    EXPECT_EQ(anyOrder.whole->argb, fromTop.whole->argb) << static_cast<int>(keep);
  }
}

}  // namespace
