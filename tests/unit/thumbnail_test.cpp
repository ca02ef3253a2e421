/*
 * Checks the path from an icon file to a saved thumbnail: qt::thumbnailSource turns an argument
 * into a path and a URI, qt::iconThumbnail picks and scales an entry, and qt::saveThumbnail writes
 * the PNG with its text fields. The icons are built in memory and written to a folder that is
 * fresh for each test. Entries of a single colour reveal which one was picked.
 */
#include "qt/thumbnailer/thumbnail.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>

#include "icon_fixtures.h"
#include "temporary_folder.h"

namespace {

using namespace icon_fixtures;

// A PNG entry of one colour, so that a thumbnail shows which entry it was made from.
Entry colouredEntry(int width, int height, QRgb colour) {
  return {pngBytes(width, height, colour), width, height, 1, 32};
}

// Alpha is FF in all four, so a pixel read back from the thumbnail can be compared with them
// directly.
constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kGrey = 0xFF808080;

class Thumbnails : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ / name;
    // The stream closes at the end of this statement, so the file is complete when its path is
    // returned.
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
  // An entry that is too large is shrunk by its longer side: 128 x 64 for a size of 64 gives 64 x
  // 32. Where two entries have the same size, the one with more bits per pixel wins, even though
  // it comes second.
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
    const std::optional<QImage> thumbnail = qt::iconThumbnail(path, c.size);
    ASSERT_TRUE(thumbnail) << c.name;
    EXPECT_EQ(thumbnail->size(), c.shown) << c.name;
    EXPECT_EQ(thumbnail->pixel(thumbnail->width() / 2, thumbnail->height() / 2), c.colour)
        << c.name;
  }
}

TEST_F(Thumbnails, AreNotMadeOfWhatIsNoReadableIcon) {
  std::string truncated = iconFile({colouredEntry(48, 48, kRed)});
  truncated.resize(truncated.size() / 2);
  // Building the array writes the first three files; missing.ico is only named, and the last path
  // is the folder itself.
  const std::string paths[] = {
      write("truncated.ico", truncated),
      write("text.ico", "not an icon\n"),
      write("empty.ico", ""),
      folder_ / "missing.ico",
      folder_.path(),
  };
  ::mkfifo((folder_ / "fifo.ico").c_str(), 0600);
  for (const std::string& path : paths) EXPECT_FALSE(qt::iconThumbnail(path, 128)) << path;
  // Nothing ever writes to the FIFO, so a plain blocking open for reading would hang the test
  // here.
  EXPECT_FALSE(qt::iconThumbnail(folder_ / "fifo.ico", 128)) << "a FIFO";
}

TEST_F(Thumbnails, NameTheirFileByAFileUriOrAPath) {
  // The space and the # must be escaped as %20 and %23, since a bare # would start a URI's
  // fragment.
  const std::string path = folder_ / "a b#.ico";
  const std::string uri = "file://" + folder_.path().string() + "/a%20b%23.ico";
  const qt::ThumbnailSource byUri = qt::thumbnailSource(QString::fromStdString(uri));
  EXPECT_EQ(byUri.path.toStdString(), path);
  EXPECT_EQ(byUri.uri.toStdString(), uri);
  const qt::ThumbnailSource byPath = qt::thumbnailSource(QString::fromStdString(path));
  EXPECT_EQ(byPath.path.toStdString(), path);
  EXPECT_EQ(byPath.uri.toStdString(), uri);
  EXPECT_TRUE(qt::thumbnailSource("https://example.org/a.ico").path.isEmpty());
}

TEST_F(Thumbnails, RecordTheFilesUriAndModificationTime) {
  const std::string path = write("icon.ico", iconFile({colouredEntry(32, 32, kRed)}));
  // The first time is the access time and the second the modification time; a fixed value makes
  // the expected text known.
  const timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  const qt::ThumbnailSource source = qt::thumbnailSource(QString::fromStdString(path));
  const QString output = QString::fromStdString(folder_ / "thumbnail.png");
  // The 32 x 32 entry is not enlarged to 128, so the saved picture is 32 x 32 as well.
  ASSERT_TRUE(qt::saveThumbnail(*qt::iconThumbnail(path, 128), source, output));
  const QImage saved(output, "PNG");
  EXPECT_EQ(saved.size(), QSize(32, 32));
  EXPECT_EQ(saved.text("Thumb::URI"), source.uri);
  EXPECT_EQ(saved.text("Thumb::MTime"), "1700000000");
  // The folder "no" does not exist, so saving has to report failure.
  EXPECT_FALSE(qt::saveThumbnail(saved, source, QString::fromStdString(folder_ / "no/such.png")));
}

}  // namespace
