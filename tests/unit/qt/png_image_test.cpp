#include "platform/system/png_image.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <string>
#include <vector>

#include "hang_guard.h"
#include "icon_fixtures.h"
#include "platform/formats/icon_file.h"
#include "png_fixtures.h"
#include "qt/services/qt_pictures.h"
#include "zoom/zoom_window.h"

namespace {

using namespace png_fixtures;
using namespace std::string_literals;

constexpr platform::DrawnSide kUnreduced{4096, 4096};

std::uint32_t patterned(int x, int y) {
  return static_cast<std::uint32_t>((x * 37 + y * 11) % 256) << 24 |
         static_cast<std::uint32_t>(x * 5 % 256) << 16 |
         static_cast<std::uint32_t>(y * 3 % 256) << 8 | static_cast<std::uint32_t>((x ^ y) % 256);
}

std::string savedByQt(const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return data.toStdString();
}

QImage patternImage(QImage::Format format) {
  QImage image(19, 7, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, patterned(x, y));
  }
  return image.convertToFormat(format);
}

// Qt's own PNG reader is the second opinion on every kind of PNG, as ARGB.
void expectAsQtReadsIt(const std::string& png, const std::string& name) {
  const platform::Result<platform::PicturePtr> ours = platform::decodePng(png, name, 4096, kUnreduced);
  ASSERT_TRUE(ours) << name << ": " << ours.cause();
  const QImage theirs =
      QImage::fromData(QByteArray::fromStdString(png), "PNG").convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(ours.value()->width, theirs.width()) << name;
  ASSERT_EQ(ours.value()->height, theirs.height()) << name;
  for (int y = 0; y < theirs.height(); ++y) {
    for (int x = 0; x < theirs.width(); ++x) {
      const std::uint32_t mine = ours.value()->bitmap.argb[y * theirs.width() + x];
      if (mine != theirs.pixel(x, y)) {
        ADD_FAILURE() << name << " differs at " << x << ", " << y << std::hex << ": ours " << mine
                      << ", Qt's " << theirs.pixel(x, y);
        return;
      }
    }
  }
}

TEST(PngImage, EveryKindReadsAsQtReadsIt) {
  const struct {
    const char* name;
    QImage::Format format;
  } kinds[] = {
      {"RGBA", QImage::Format_ARGB32},         {"RGB", QImage::Format_RGB32},
      {"palette", QImage::Format_Indexed8},    {"grey", QImage::Format_Grayscale8},
      {"grey 16-bit", QImage::Format_Grayscale16}, {"RGBA 16-bit", QImage::Format_RGBA64},
      {"1-bit", QImage::Format_Mono},
  };
  for (const auto& kind : kinds) expectAsQtReadsIt(savedByQt(patternImage(kind.format)), kind.name);
  expectAsQtReadsIt(pngFile({19, 7, 8, 6, adam7Scanlines(19, 7, patterned), 0, 1}),
                    "interlaced");
  expectAsQtReadsIt(pngFile({1, 1, 8, 6, adam7Scanlines(1, 1, patterned), 0, 1}),
                    "interlaced, one pixel");
}

// Image data that inflates to 4 GB of zeros after the image, which takes a minute or more to
// inflate: the read stops at the last row, as a picture file and as an icon's entry, and the
// image is shown.
TEST(PngImage, ImageDataPastTheLastRowIsNeverInflated) {
  const HangGuard guard(20);
  Png png = plainPng(256, 256, 0xFF2080C0);
  png.zeroTail = std::uint64_t{4} << 30;
  const std::string file = pngFile(png);
  png.interlace = 1;
  png.scanlines = adam7Scanlines(256, 256, [](int, int) { return 0xFF2080C0u; });
  const std::string interlaced = pngFile(png);
  const std::string icon = icon_fixtures::iconFile({{file, 256, 256, 1, 32}});
  qt::QtPictures pictures{varnelo::kLargestZoomImage};
  for (const auto& [bytes, name] : {std::pair{file, "png"}, {interlaced, "interlaced png"},
                                    {icon, "icon of a 256 png"}}) {
    const platform::Result<platform::PicturePtr> loaded = pictures.decode(bytes, name);
    ASSERT_TRUE(loaded) << name << ": " << loaded.cause();
    EXPECT_EQ(loaded.value()->bitmap.argb.front(), 0xFF2080C0u) << name;
    EXPECT_EQ(loaded.value()->bitmap.argb.back(), 0xFF2080C0u) << name;
  }
}

// Of an interlaced PNG larger than what is drawn, each part kept alone is what the same pixels
// give from the top; the shown part needs the last pass only as far as its rows, so a file cut
// short in its last pass, below them, still shows that part.
TEST(PngImage, AnInterlacedPictureIsReadOnlyAsFarAsItsShownRows) {
  constexpr platform::DrawnSide largest{8, 12};
  const std::string plain = pngFile({40, 36, 8, 6, rgbaScanlines(40, 36, patterned)});
  const std::string interlacedData = adam7Scanlines(40, 36, patterned);
  const std::string interlaced = pngFile({40, 36, 8, 6, interlacedData, 0, 1});
  for (const platform::Keep keep :
       {platform::Keep::Both, platform::Keep::Bitmap, platform::Keep::Whole}) {
    const auto fromTop = platform::decodePng(plain, "plain", 4096, largest, keep);
    const auto passes = platform::decodePng(interlaced, "interlaced", 4096, largest, keep);
    ASSERT_TRUE(fromTop && passes) << static_cast<int>(keep);
    EXPECT_EQ((*passes)->bitmap.argb, (*fromTop)->bitmap.argb) << static_cast<int>(keep);
    EXPECT_EQ((*passes)->whole->argb, (*fromTop)->whole->argb) << static_cast<int>(keep);
  }
  // The last pass holds the odd rows, each of 40 pixels and its filter byte: without its last
  // ten rows the image data ends well below the eighth row.
  const std::string cutShort =
      pngFile({40, 36, 8, 6, interlacedData.substr(0, interlacedData.size() - 10 * 161), 0, 1});
  EXPECT_TRUE(platform::decodePng(cutShort, "cut", 4096, largest, platform::Keep::Bitmap));
  EXPECT_FALSE(platform::decodePng(cutShort, "cut", 4096, largest));
}

TEST(PngImage, RefusesWhatLibpngRefusesOrIsTooLarge) {
  const std::string good = pngFile(plainPng(8, 8, 0xFF000000));
  const std::size_t flipped = good.find("IDAT") + 6;
  std::string badChecksum = good;
  badChecksum[flipped] = static_cast<char>(good[flipped] ^ 1);
  std::string wrongData = good;
  wrongData.replace(good.find("IDAT") + 4, 2, "\xFF\xFF");
  const struct {
    const char* name;
    std::string bytes;
  } refused[] = {
      {"cut in its header", good.substr(0, 20)},
      {"cut in its data", good.substr(0, good.find("IDAT") + 12)},
      {"a damaged checksum", badChecksum},
      {"data that is no zlib stream", wrongData},
      {"too few rows", pngFile({8, 8, 8, 6, std::string(3 * 33, '\0')})},
      {"wider than allowed", pngFile(plainPng(4097, 1, 0xFF000000))},
      {"no pixels", pngFile({0, 0, 8, 6, ""})},
      {"a bit depth not allowed", pngFile({8, 8, 3, 6, std::string(8 * 33, '\0')})},
  };
  for (const auto& bad : refused) {
    const platform::Result<platform::PicturePtr> loaded = platform::decodePng(bad.bytes, "bad", 4096, kUnreduced);
    ASSERT_FALSE(loaded) << bad.name;
    EXPECT_FALSE(loaded.cause().empty()) << bad.name;
  }
  EXPECT_TRUE(platform::decodePng(good, "good", 4096, kUnreduced));
}

// Chunks that libpng would inflate or keep are skipped unread: a compressed text that
// inflates to a gigabyte costs nothing.
TEST(PngImage, AncillaryChunksAreSkippedUnread) {
  const HangGuard guard(60);
  Png png = plainPng(4, 4, 0xFF102030);
  const std::string text = "Comment\0\0"s + zlibWithZeroTail("", std::uint64_t{1} << 30);
  png.beforeData = chunk("zTXt", text) + chunk("iCCP", "icc\0\0"s + zlibWithZeroTail("", 1 << 30)) +
                   chunk("vpAg", "unknown");
  const platform::Result<platform::PicturePtr> loaded = platform::decodePng(pngFile(png), "p", 4096, kUnreduced);
  ASSERT_TRUE(loaded) << loaded.cause();
  EXPECT_EQ(loaded.value()->bitmap.argb.front(), 0xFF102030u);
}

}  // namespace
