// The sample icons that come with Varnelo, read back the way the program reads them.

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "icon_fixtures.h"
#include "platform/formats/icon_dib.h"
#include "platform/formats/icon_file.h"

namespace {

using icon_fixtures::directoryAt;
using icon_fixtures::entryOffset;
using icon_fixtures::get32;
using platform::IconImage;

std::string readSample(const std::string& name) {
  std::ifstream in(std::string(PROGRAM_FOLDER) + "/samples/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SampleCase {
  const char* file;
  int shownDepth;  // of the entry shown at 32 x 32
};

TEST(SampleIcons, EachShowsA32EntryWithTransparency) {
  const std::vector<SampleCase> cases = {
      {"Sun.ico", 4},    {"MOON.ICO", 4},  {"tree.ico", 4},  {"House.ico", 4},   {"floppy.ico", 4},
      {"FOLDER.ICO", 4}, {"Clock.Ico", 4}, {"heart.ico", 4}, {"STAR.ico", 4},    {"cup.ico", 4},
      {"Key.ico", 4},    {"bell.ICO", 4},  {"Apple.ico", 8}, {"LADYBUG.ICO", 8}, {"Compass.ico", 4},
  };
  for (const SampleCase& sample : cases) {
    SCOPED_TRACE(sample.file);
    const std::string file = readSample(sample.file);
    const platform::Result<IconImage> choice = platform::chooseIconImage(file);
    ASSERT_TRUE(choice);
    const IconImage* image = &*choice;
    EXPECT_EQ(image->width, 32);
    EXPECT_EQ(image->height, 32);
    EXPECT_EQ(image->depth, sample.shownDepth);
    // The mask leaves the background showing around the drawing, and the drawing has
    // colours of its own.
    const platform::Bitmap bitmap = platform::decodeIconDib(*image);
    std::set<std::uint32_t> colours;
    int transparent = 0;
    for (std::uint32_t argb : bitmap.argb) {
      if ((argb >> 24) == 0)
        ++transparent;
      else
        colours.insert(argb);
    }
    EXPECT_GT(transparent, 0);
    EXPECT_GT(32 * 32 - transparent, 32 * 32 / 5);
    EXPECT_GE(colours.size(), 3u);
  }
}

// The large compass image is a PNG that another reader must accept, with soft edges.
TEST(SampleIcons, LargeCompassIsAPngWithAlpha) {
  const std::string file = readSample("Compass.ico");
  ASSERT_GT(file.size(), directoryAt(1));
  const std::string png = file.substr(entryOffset(file, 0), get32(file, directoryAt(0) + 8));
  QImage image;
  ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                 static_cast<int>(png.size()), "PNG"));
  EXPECT_EQ(image.size(), QSize(256, 256));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(128, 128)), 255);
  int partial = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      if (alpha > 0 && alpha < 255) ++partial;
    }
  EXPECT_GT(partial, 0);
}

}  // namespace
