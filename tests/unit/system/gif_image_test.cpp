/*
 * Checks the GIF decoder in three ways: pixel by pixel against Qt's reader, against itself when
 * only one of its two results is asked for, and on input that it must refuse. The fixtures build
 * the GIFs in memory from a screen size, a colour table and images with patterned indices. A
 * decoded picture comes back in a Result that is false on failure and then carries a cause.
 */
#include "platform/system/gif_image.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

#include "gif_fixtures.h"

namespace {

using gif_fixtures::Gif;
using gif_fixtures::Image;
using gif_fixtures::screenImage;

// Larger than each GIF that is decoded with success under it, so the bitmap keeps the GIF's own
// size and can be compared pixel for pixel.
constexpr platform::DrawnSide kUnreduced{4096, 4096};

// Steps by 7 along a row and by 3 down a column, modulo 16, so a picture shifted by one pixel or
// one row does not match. The index stays within the sixteen colours: 2, 1 gives 17 % 16 = 1.
int patterned(int x, int y) { return (x * 7 + y * 3) % 16; }

// Sixteen different colours as 0xRRGGBB. The multiplication comes before the mask, and no channel
// carries into the next: the largest step, 0x11 times 15, is 255, so colour 15 is 0xE1FF2D.
std::vector<std::uint32_t> sixteenColours() {
  std::vector<std::uint32_t> colours;
  for (std::uint32_t i = 0; i < 16; ++i) colours.push_back(i * 0x0F1103 & 0xFFFFFF);
  return colours;
}

// An image of W x H at LEFT, TOP, its indices patterned.
Image placed(int left, int top, int width, int height) {
  Image image = screenImage(width, height, patterned);
  image.left = left;
  image.top = top;
  return image;
}

// Qt's GIF reader is the second opinion on the first image of every kind of GIF, as ARGB.
TEST(GifImage, TheFirstImageReadsAsQtReadsIt) {
  const std::vector<std::uint32_t> colours = sixteenColours();
  Image local = placed(0, 0, 11, 6);
  local.localColours = true;
  // An 11 by 6 image at 4, 2 on a 9 by 5 screen has only 5 columns and 3 rows inside it, so that
  // case needs clipping on both sides. With two images, the second must leave no trace in the
  // result.
  const struct {
    const char* name;
    Gif gif;
  } gifs[] = {
      {"one image", {11, 6, colours, 0, -1, {placed(0, 0, 11, 6)}}},
      {"interlaced", {11, 13, colours, 0, -1, {screenImage(11, 13, patterned, true)}}},
      {"a transparent colour", {11, 6, colours, 0, 5, {placed(0, 0, 11, 6)}}},
      {"an image within the screen", {15, 9, colours, 3, -1, {placed(2, 3, 11, 5)}}},
      {"within the screen, transparent", {15, 9, colours, 3, 4, {placed(2, 3, 11, 5)}}},
      {"past the screen's edges", {9, 5, colours, 1, -1, {placed(4, 2, 11, 6)}}},
      {"its own colours", {11, 6, colours, 0, -1, {local}}},
      {"two images", {11, 6, colours, 0, -1, {placed(0, 0, 11, 6), placed(1, 1, 3, 3)}}},
      {"a screen of no size", {0, 0, colours, 0, -1, {placed(0, 0, 11, 6)}}},
  };
  for (const auto& [name, gif] : gifs) {
    const std::string file = gif_fixtures::gifFile(gif);
    const platform::Result<platform::PicturePtr> ours =
        platform::decodeGif(file, name, 4096, kUnreduced);
    ASSERT_TRUE(ours) << name << ": " << ours.cause();
    // Brought to one fixed format that is not premultiplied, so that a transparent pixel is
    // compared by its plain ARGB value.
    const QImage theirs = QImage::fromData(QByteArray::fromStdString(file), "GIF")
                              .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(theirs.isNull()) << name;
    // The sizes must agree before the pixels are read: the index below is worked out with Qt's
    // width and would pick other pixels, or run past our array, if ours differed.
    ASSERT_EQ(ours.value()->width, theirs.width()) << name;
    ASSERT_EQ(ours.value()->height, theirs.height()) << name;
    for (int y = 0; y < theirs.height(); ++y) {
      for (int x = 0; x < theirs.width(); ++x) {
        ASSERT_EQ(ours.value()->bitmap.argb[y * theirs.width() + x], theirs.pixel(x, y))
            << name << " at " << x << ", " << y;
      }
    }
  }
}

// Of a GIF larger than what is drawn, each part kept alone is what both kept give, plain or
// interlaced; the part alone is read no further than its rows, so damage after them is unseen.
TEST(GifImage, APartKeptAloneIsReadOnlyAsFarAsItsRows) {
  // The first number bounds the bitmap, the second the whole picture: from 120 by 100 the bitmap
  // keeps 6 x 6 = 36 pixels and the whole is 9 wide.
  constexpr platform::DrawnSide largest{6, 9};
  for (const bool interlaced : {false, true}) {
    const std::string file = gif_fixtures::gifFile(
        {120, 100, sixteenColours(), 0, -1, {screenImage(120, 100, patterned, interlaced)}});
    const char* name = interlaced ? "interlaced" : "from the top";
    // Without a Keep argument both parts are made, which gives the reference for the two decodings
    // that keep one part.
    const auto both = platform::decodeGif(file, name, 4096, largest);
    ASSERT_TRUE(both) << name;
    EXPECT_TRUE((*both)->cut()) << name;
    const auto part = platform::decodeGif(file, name, 4096, largest, platform::Keep::Bitmap);
    const auto whole = platform::decodeGif(file, name, 4096, largest, platform::Keep::Whole);
    ASSERT_TRUE(part && whole) << name;
    EXPECT_EQ((*part)->bitmap.argb, (*both)->bitmap.argb) << name;
    EXPECT_EQ((*part)->bitmap.argb.size(), 36u) << name;
    EXPECT_EQ((*whole)->whole->argb, (*both)->whole->argb) << name;
    EXPECT_EQ((*whole)->whole->width, 9) << name;
    // Interlaced rows are stored in four passes, so row 5 comes only after half of the others, as
    // the 53rd of 100. The tenth counted on below holds only for rows stored from the top.
    if (interlaced) continue;
    // The first 6 rows of 100 lie well within the first tenth of the image data.
    const std::string cut = file.substr(0, file.size() * 3 / 4);
    EXPECT_TRUE(platform::decodeGif(cut, name, 4096, largest, platform::Keep::Bitmap)) << name;
    // The same bytes fail here because the whole picture needs the rows that were cut off.
    EXPECT_FALSE(platform::decodeGif(cut, name, 4096, largest)) << name;
  }
}

TEST(GifImage, RefusesWhatGiflibRefusesOrIsTooLarge) {
  const std::string good =
      gif_fixtures::gifFile({8, 8, sixteenColours(), 0, -1, {placed(0, 0, 8, 8)}});
  // The cuts are counted in bytes: 13 of header and screen description come first, then 16 colours
  // of 3 bytes, 48 in all. So 20 bytes end inside the colours, and 13 + 48 end right after them,
  // where ";" closes a file that has no image. 4097 is one more than the 4096 allowed, tried on
  // the screen and on the image separately.
  const struct {
    const char* name;
    std::string bytes;
  } refused[] = {
      {"no GIF", "GIF89"},
      {"cut in its colours", good.substr(0, 20)},
      {"cut in its image data", good.substr(0, good.size() - 12)},
      {"no image", good.substr(0, 13 + 48) + ";"},
      {"a screen wider than allowed",
       gif_fixtures::gifFile({4097, 1, sixteenColours(), 0, -1, {placed(0, 0, 1, 1)}})},
      {"an image wider than allowed",
       gif_fixtures::gifFile({8, 8, sixteenColours(), 0, -1, {placed(0, 0, 4097, 1)}})},
  };
  for (const auto& bad : refused) {
    const platform::Result<platform::PicturePtr> loaded =
        platform::decodeGif(bad.bytes, "bad", 4096, kUnreduced);
    ASSERT_FALSE(loaded) << bad.name;
    EXPECT_FALSE(loaded.cause().empty()) << bad.name;
  }
  // The unchanged file is accepted, so the cuts above are refused for what was cut.
  EXPECT_TRUE(platform::decodeGif(good, "good", 4096, kUnreduced));
  EXPECT_TRUE(platform::isGif(good));
  EXPECT_FALSE(platform::isGif("GIF90a"));
}

}  // namespace
