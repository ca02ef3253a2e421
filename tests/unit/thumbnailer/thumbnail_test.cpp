/*
 * Checks the thumbnailer's steps: sourceOf turns a path or file URI into both forms, iconThumbnail
 * reads the icon and picks an entry, and saveThumbnail writes a PNG that records the source's URI
 * and modification time. The icons are put together from entries of one colour in a temporary
 * folder. The colour in the middle of a thumbnail therefore tells which entry it came from.
 */
#include "thumbnailer/thumbnail.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QImage>
#include <fstream>

#include "icon_fixtures.h"
#include "temporary_folder.h"

namespace {

using namespace icon_fixtures;

// A PNG entry of one colour, so that a thumbnail shows which entry it was made from.
Entry colouredEntry(int width, int height, QRgb colour) {
  return {pngBytes(width, height, colour), width, height, 1, 32};
}

constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kGrey = 0xFF808080;

class Thumbnails : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  TemporaryFolder folder_;
};

struct ThumbnailCase {
  const char* name;
  int size;
  std::vector<Entry> entries;
  QSize shown;
  QRgb colour;  // of the entry it is made from
};

TEST_F(Thumbnails, AreMadeFromTheSmallestEntryAtLeastThatLargeNeverEnlarged) {
  // In the first case the entry wanted is neither the first nor the last in the file: of 32, 256
  // and 48, only 256 reaches 128. Between two entries of 48 the one with 32 bits is taken over the
  // one with 4. The size asked for bounds the longer side, so 128 by 64 at 64 becomes 64 by 32.
  const std::vector<ThumbnailCase> cases = {
      {"the 256 scaled down to 128", 128,
       {colouredEntry(32, 32, kRed), colouredEntry(256, 256, kGreen), colouredEntry(48, 48, kBlue)},
       QSize(128, 128), kGreen},
      {"a 128 as it is", 128, {colouredEntry(256, 256, kGreen), colouredEntry(128, 128, kBlue)},
       QSize(128, 128), kBlue},
      {"the largest as it is when none is that large", 256,
       {colouredEntry(48, 48, kBlue), colouredEntry(32, 32, kRed)}, QSize(48, 48), kBlue},
      {"the deeper of one size", 48, {dibEntry(48, 48, 4), colouredEntry(48, 48, kGrey)},
       QSize(48, 48), kGrey},
      {"a wide one keeps its shape", 64, {colouredEntry(128, 64, kRed)}, QSize(64, 32), kRed},
  };
  for (const ThumbnailCase& c : cases) {
    const std::string path = write("icon.ico", iconFile(c.entries));
    const platform::Result<platform::Bitmap> thumbnail = thumbnailer::iconThumbnail(path, c.size);
    ASSERT_TRUE(thumbnail) << c.name << ": " << thumbnail.cause();
    EXPECT_EQ(QSize(thumbnail->width, thumbnail->height), c.shown) << c.name;
    // The pixel in the middle row and column, away from the edges: for 64 by 32 it is 16 * 64 + 32
    // = 1056.
    const std::size_t middle = thumbnail->height / 2 * thumbnail->width + thumbnail->width / 2;
    EXPECT_EQ(thumbnail->argb[middle], c.colour) << c.name;
  }
}

TEST_F(Thumbnails, AreNotMadeOfWhatIsNoReadableIcon) {
  // Half of the file keeps the start of the icon but not all of the picture data.
  std::string truncated = iconFile({colouredEntry(48, 48, kRed)});
  truncated.resize(truncated.size() / 2);
  const std::string paths[] = {
      write("truncated.ico", truncated),
      write("text.ico", "not an icon\n"),
      write("empty.ico", ""),
      folder_ / "missing.ico",
      folder_.path(),
  };
  ::mkfifo((folder_ / "fifo.ico").c_str(), 0600);
  for (const std::string& path : paths) EXPECT_FALSE(thumbnailer::iconThumbnail(path, 128)) << path;
  // Opening a FIFO to read normally waits for a writer, and none comes here, so a plain open would
  // hang the test instead of failing.
  EXPECT_FALSE(thumbnailer::iconThumbnail(folder_ / "fifo.ico", 128)) << "a FIFO";
}

TEST_F(Thumbnails, NameTheirFileByAFileUriOrAPathAsBytes) {
  const std::string folder = folder_.path().string();
  // The byte E9 alone is not valid UTF-8, so the path must be carried as bytes and not as decoded
  // text. In the URI this byte, the space and the # are escaped.
  const std::string path = folder + "/caf\xE9 #.ico";
  const std::string uri = "file://" + folder + "/caf%E9%20%23.ico";
  const std::string names[] = {uri, path, "file://localhost" + folder + "/caf%E9%20%23.ico"};
  for (const std::string& name : names) {
    const platform::Result<thumbnailer::Source> source = thumbnailer::sourceOf(name);
    ASSERT_TRUE(source) << name << ": " << source.cause();
    EXPECT_EQ(source->path, path) << name;
    // A path gets a URI made for it; a URI that was given is kept as it was, "localhost" included.
    EXPECT_EQ(source->uri, name == path ? uri : name) << name;
  }
  // Refused are another scheme, an escaped zero byte, which would end the path early in system
  // calls, and a host other than this one.
  for (const char* refused : {"https://example.org/a.ico", "file:///tmp/x.ico%00junk",
                              "file://example.org/tmp/a.ico"}) {
    EXPECT_FALSE(thumbnailer::sourceOf(refused)) << refused;
  }
}

TEST_F(Thumbnails, RecordTheFilesUriAndModificationTime) {
  const std::string path = write("icon.ico", iconFile({colouredEntry(32, 32, kRed)}));
  const timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
  // Set after the file is written, since writing changes the time, so that the seconds recorded in
  // the PNG are known beforehand.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  const thumbnailer::Source source = *thumbnailer::sourceOf(path);
  const std::string output = folder_ / "thumbnail.png";
  ASSERT_TRUE(thumbnailer::saveThumbnail(*thumbnailer::iconThumbnail(path, 128), source, output));
  const QImage saved(QString::fromStdString(output), "PNG");
  // Asked for at 128, the entry of 32 is saved at its own size.
  EXPECT_EQ(saved.size(), QSize(32, 32));
  EXPECT_EQ(saved.pixel(16, 16), kRed);
  EXPECT_EQ(saved.text("Thumb::URI").toStdString(), source.uri);
  EXPECT_EQ(saved.text("Thumb::MTime"), "1700000000");
  // The folder "no" does not exist; saving must report that it failed.
  EXPECT_FALSE(thumbnailer::saveThumbnail(*thumbnailer::iconThumbnail(path, 128), source,
                                          folder_ / "no/such.png"));
}

}  // namespace
