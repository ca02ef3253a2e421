/*
 * Checks that scaledToFit shrinks a bitmap to fit a square of the given side, keeps its
 * proportions and averages the pixels that each new one covers. The first test looks at sizes,
 * using bitmaps of a single colour; the second looks at the averages, using small patterns whose
 * results can be worked out by hand.
 */
#include "platform/formats/scaled_bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

platform::Bitmap filled(int width, int height, std::uint32_t argb) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, argb)};
}

TEST(ScaledBitmaps, FitTheSideKeepingTheirShape) {
  struct Case {
    int width, height, side, scaledWidth, scaledHeight;
  };
  // A bitmap that already fits keeps its size, as 48 x 48 does for a side of 128. No side falls to
  // zero: 300 x 1 to 30 would give a height of 0.1, and 1 is expected.
  const Case cases[] = {
      {256, 256, 128, 128, 128}, {256, 256, 100, 100, 100}, {128, 64, 64, 64, 32},
      {64, 128, 48, 24, 48},     {48, 48, 128, 48, 48},      {300, 1, 30, 30, 1},
  };
  for (const Case& c : cases) {
    const platform::Bitmap scaled =
        platform::scaledToFit(filled(c.width, c.height, 0xFF336699), c.side);
    EXPECT_EQ(scaled.width, c.scaledWidth) << c.width << "x" << c.height << " to " << c.side;
    EXPECT_EQ(scaled.height, c.scaledHeight) << c.width << "x" << c.height << " to " << c.side;
    ASSERT_EQ(scaled.argb.size(), static_cast<std::size_t>(scaled.width) * scaled.height);
    for (const std::uint32_t pixel : scaled.argb) ASSERT_EQ(pixel, 0xFF336699u);
  }
}

TEST(ScaledBitmaps, AreTheMeanOfWhatEachPixelCoversWeightedByAlpha) {
  // Opaque red beside transparent blue: the blue lends no colour, only transparency.
  const platform::Bitmap halves{2, 1, {0xFFFF0000, 0x000000FF}};
  // Alpha is the mean of 255 and 0, 127.5, rounded up to 0x80. Red stays at 0xFF because the blue
  // has weight 0.
  EXPECT_EQ(platform::scaledToFit(halves, 1).argb, std::vector<std::uint32_t>{0x80FF0000});
  // Black and white stripes a pixel wide become grey.
  const platform::Bitmap stripes{4, 4, {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF,
                                        0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF,
                                        0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF,
                                        0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}};
  for (const std::uint32_t pixel : platform::scaledToFit(stripes, 2).argb) {
    EXPECT_EQ(pixel, 0xFF808080u);
  }
  // A third of a pixel's span: 3 pixels into 2, the middle one shared half and half.
  const platform::Bitmap three{3, 1, {0xFF000000, 0xFFFFFFFF, 0xFF000000}};
  // Each new pixel spans 1.5 old ones, a whole black and half the white: 0.5 * 255 / 1.5 = 85, or
  // 0x55.
  EXPECT_EQ(platform::scaledToFit(three, 2).argb,
            (std::vector<std::uint32_t>{0xFF555555, 0xFF555555}));
}

}  // namespace
