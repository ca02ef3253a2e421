#include "qt/services/qt_pictures.h"
#include "zoom/zoom_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include <sys/resource.h>

#include "hang_guard.h"
#include "icon_fixtures.h"
#include "platform/formats/icon_dib.h"
#include "platform/formats/icon_file.h"
#include "png_fixtures.h"
#include "temporary_folder.h"

namespace {

using namespace icon_fixtures;
using namespace std::string_literals;
using platform::IconError;
using platform::IconImage;
using platform::IconImageKind;

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Chosen {
  int width;
  int height;
  int depth;
  IconImageKind kind;
};

// What each real-world file gives: the entry shown, or why it cannot be shown.
const std::map<std::string, std::variant<Chosen, IconError>>& corpusOutcomes() {
  static const std::map<std::string, std::variant<Chosen, IconError>> outcomes = {
      {"black_and_white.ico", Chosen{16, 16, 1, IconImageKind::Dib}},
      {"bugcatcher.ico", Chosen{16, 16, 4, IconImageKind::Dib}},
      {"decompression_bomb.ico", IconError::TooLarge},
      {"deerstalker.cur", Chosen{32, 32, 32, IconImageKind::Dib}},
      {"favicon.ico", Chosen{32, 32, 32, IconImageKind::Dib}},
      {"hopper.ico", Chosen{16, 16, 8, IconImageKind::Dib}},
      {"hopper_256x256.ico", Chosen{256, 256, 24, IconImageKind::Dib}},
      {"hopper_draw.ico", Chosen{16, 16, 32, IconImageKind::Png}},
      {"hopper_mask.ico", Chosen{16, 16, 1, IconImageKind::Dib}},
      {"hopper_unexpected.ico", Chosen{16, 16, 8, IconImageKind::Dib}},
      {"idle.ico", Chosen{32, 32, 32, IconImageKind::Dib}},
      // The entry's size field gives 8 bytes, fewer than its bitmap header alone.
      {"mask_1.cur", IconError::BadImageHeader},
      {"mask_L.cur", IconError::BadImageHeader},
      {"no_cursors.cur", IconError::NoEntries},
      {"pillow.ico", Chosen{32, 32, 32, IconImageKind::Dib}},
      {"python.ico", Chosen{32, 32, 32, IconImageKind::Dib}},
      {"sysinfo.ico", Chosen{32, 32, 4, IconImageKind::Dib}},
  };
  return outcomes;
}

// The real-world files are not part of the project: they lie beside a checkout that has them,
// or wherever $VARNELO_CORPUS names.
std::filesystem::path corpusFolder() {
  const char* named = std::getenv("VARNELO_CORPUS");
  return named && *named ? named : CORPUS_DIR;
}
bool corpusPresent() { return std::filesystem::is_directory(corpusFolder()); }
const std::string kNoCorpus =
    "the real-world icon files are neither in $VARNELO_CORPUS nor beside the project "
    "(shared/corpus/ico): " + corpusFolder().string();

TEST(QtPicturesCorpus, EachFileGivesItsKnownOutcome) {
  if (!corpusPresent()) GTEST_SKIP() << kNoCorpus;
  qt::QtPictures pictures{varnelo::kLargestZoomImage};
  int seen = 0;
  for (const auto& item : std::filesystem::directory_iterator(corpusFolder())) {
    const std::string name = item.path().filename().string();
    const auto known = corpusOutcomes().find(name);
    if (known == corpusOutcomes().end()) {
      ADD_FAILURE() << name << " has no known outcome";
      continue;
    }
    ++seen;
    const std::string path = item.path().string();
    const std::string bytes = fileBytes(item.path());
    const auto choice = platform::chooseIconImage(bytes);
    if (const auto* chosen = std::get_if<Chosen>(&known->second)) {
      ASSERT_TRUE(choice) << name;
      const IconImage* image = &*choice;
      EXPECT_EQ(image->width, chosen->width) << name;
      EXPECT_EQ(image->height, chosen->height) << name;
      EXPECT_EQ(image->depth, chosen->depth) << name;
      EXPECT_EQ(image->kind, chosen->kind) << name;
      const platform::PicturePtr picture = pictures.load(path).value();
      EXPECT_EQ(picture->bitmap.width, 32) << name;
      EXPECT_EQ(picture->bitmap.height, 32) << name;
      EXPECT_EQ(picture->bitmap.argb.size(), 32u * 32u) << name;
      EXPECT_EQ(picture->source, path) << name;
    } else {
      ASSERT_FALSE(choice) << name;
      EXPECT_EQ(choice.error(), std::get<IconError>(known->second)) << name;
      EXPECT_FALSE(pictures.load(path)) << name;
    }
  }
  EXPECT_EQ(seen, static_cast<int>(corpusOutcomes().size())) << "corpus files went missing";
}

// Qt's own icon reader serves as a second opinion on the bitmap entry chosen from a file. It
// may keep pixels premultiplied, so they are compared so. The number of entries compared.
int compareWithQtsIconReader(const std::string& bytes, const std::string& name) {
  const auto chosen = platform::chooseIconImage(bytes);
  if (!chosen || chosen->kind != IconImageKind::Dib) return 0;
  const platform::Bitmap ours = platform::decodeIconDib(*chosen);
  QByteArray data = QByteArray::fromStdString(bytes);
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "ico");
  int compared = 0;
  for (int index = 0; index < reader.imageCount(); ++index) {
    reader.jumpToImage(index);
    const QImage theirs = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (theirs.width() != ours.width || theirs.height() != ours.height) continue;
    ++compared;
    for (int y = 0; y < ours.height; ++y) {
      for (int x = 0; x < ours.width; ++x) {
        if (qPremultiply(ours.argb[y * ours.width + x]) != theirs.pixel(x, y)) {
          ADD_FAILURE() << name << " differs at " << x << ", " << y << std::hex << ": ours "
                        << qPremultiply(ours.argb[y * ours.width + x]) << ", Qt's "
                        << theirs.pixel(x, y);
          return compared;
        }
      }
    }
  }
  return compared;
}

bool qtReadsIcons() { return QImageReader::supportedImageFormats().contains("ico"); }

TEST(QtPicturesCorpus, BitmapEntriesAgreeWithQtsIconReader) {
  if (!corpusPresent()) GTEST_SKIP() << kNoCorpus;
  if (!qtReadsIcons()) GTEST_SKIP() << "no ico plugin";
  int compared = 0;
  for (const auto& item : std::filesystem::directory_iterator(corpusFolder())) {
    compared += compareWithQtsIconReader(fileBytes(item.path()), item.path().filename());
  }
  EXPECT_GT(compared, 0);
}

// The same second opinion on the sample icons and on patterned bitmaps of every depth. Qt
// leaves 24-bit entries opaque whatever their mask says, so that one has a clear mask.
TEST(QtPicturesDecode, BitmapEntriesAgreeWithQtsIconReader) {
  if (!qtReadsIcons()) GTEST_SKIP() << "no ico plugin";
  int compared = 0;
  int files = 0;
  for (const auto& item :
       std::filesystem::directory_iterator(std::string(PROGRAM_FOLDER) + "/samples")) {
    compared += compareWithQtsIconReader(fileBytes(item.path()), item.path().filename());
    ++files;
  }
  for (const int bits : {1, 4, 8, 32}) {
    compared += compareWithQtsIconReader(iconFile({patternedDibEntry(16, bits)}),
                                         std::to_string(bits) + "-bit fixture");
  }
  const Dib opaque24{16, 16, 24, {}, patternRows(16, 16, 24, 24)};
  compared += compareWithQtsIconReader(iconFile({{dibBytes(opaque24), 16, 16, 1, 24}}),
                                       "24-bit fixture");
  files += 5;
  EXPECT_EQ(compared, files) << "each file's shown entry is compared";
}

// A bitmap file with a palette of two colours, black and red, and PIXELS as they stand.
std::string bmpFileHeader(int width, int height, int bits, std::uint32_t compression,
                          const std::string& pixels) {
  std::string file(14 + 40 + 8, '\0');
  file.replace(0, 2, "BM");
  put32(file, 10, 14 + 40 + 8);
  put32(file, 14, 40);
  put32(file, 18, static_cast<std::uint32_t>(width));
  put32(file, 22, static_cast<std::uint32_t>(height));
  put16(file, 26, 1);
  put16(file, 28, static_cast<std::uint32_t>(bits));
  put32(file, 30, compression);
  put32(file, 46, 2);
  put32(file, 58, 0x00FF0000);
  file += pixels;
  put32(file, 2, static_cast<std::uint32_t>(file.size()));
  return file;
}

// A 24-bit BMP file, bottom row first, rows padded to four bytes.
std::string bmpFile(int width, int height, const std::vector<std::string>& rowsFromTop) {
  const auto stride = static_cast<std::size_t>((width * 3 + 3) / 4 * 4);
  std::string file(54, '\0');
  file.replace(0, 2, "BM");
  put32(file, 10, 54);
  put32(file, 14, 40);
  put32(file, 18, static_cast<std::uint32_t>(width));
  put32(file, 22, static_cast<std::uint32_t>(height));
  put16(file, 26, 1);
  put16(file, 28, 24);
  for (auto row = rowsFromTop.rbegin(); row != rowsFromTop.rend(); ++row) {
    file += paddedRow(*row, stride);
  }
  put32(file, 2, static_cast<std::uint32_t>(file.size()));
  return file;
}

// The bitmap file read by the program itself, beside Qt's reader.
void expectAsQtReadsIt(const std::string& file, const std::string& name) {
  ASSERT_TRUE(platform::readBitmapFile(file)) << name << " is read by the program itself";
  const QImage theirs = QImage::fromData(QByteArray::fromStdString(file), "BMP")
                            .convertToFormat(QImage::Format_ARGB32);
  const platform::PicturePtr ours = qt::QtPictures(varnelo::kLargestZoomImage).decode(file, name).value();
  ASSERT_TRUE(ours) << name;
  ASSERT_EQ(ours->width, theirs.width()) << name;
  ASSERT_EQ(ours->height, theirs.height()) << name;
  for (int y = 0; y < theirs.height(); ++y) {
    for (int x = 0; x < theirs.width(); ++x) {
      ASSERT_EQ(ours->bitmap.argb[y * theirs.width() + x], theirs.pixel(x, y))
          << name << " at " << x << ", " << y;
    }
  }
}

// The bitmap files the program reads itself, beside Qt's reader. Not 16 bits: Qt's reader
// spreads a 5-bit channel over 0 to 248, the program, as for an icon's entries, over 0 to 255.
TEST(QtPicturesDecode, BitmapFilesReadAsQtReadsThem) {
  using icon_fixtures::Dib;
  const auto palette = [](int bits) {
    std::vector<std::uint32_t> colours;
    for (std::uint32_t i = 0; i < 1u << bits; ++i) colours.push_back(i * 0x010305 & 0xFFFFFF);
    return colours;
  };
  const std::vector<std::pair<std::string, Dib>> dibs = {
      {"1-bit", {16, 5, 1, palette(1), patternRows(16, 5, 1, 1)}},
      {"4-bit", {9, 4, 4, palette(4), patternRows(9, 4, 4, 2)}},
      {"8-bit", {7, 3, 8, palette(8), patternRows(7, 3, 8, 3)}},
      {"24-bit", {5, 3, 24, {}, patternRows(5, 3, 24, 5)}},
      {"32-bit", {5, 3, 32, {}, patternRows(5, 3, 32, 6)}},
      {"32-bit fields", {5, 3, 32, {}, patternRows(5, 3, 32, 7), {}, 3, {0xFF00, 0xFF0000, 0xFF}}},
  };
  for (const auto& [name, dib] : dibs) {
    expectAsQtReadsIt(bitmapFile(dib), name);
    expectAsQtReadsIt(bitmapFile(dib, true), name + " from the top");
  }
}

// Run-length bitmap files whose runs fill every pixel, read by the program itself beside Qt's
// reader: 8 and 4 bits, runs and pixels as they are.
TEST(QtPicturesDecode, RunLengthBitmapFilesReadAsQtReadsThem) {
  const struct {
    const char* name;
    int width, height, bits;
    std::uint32_t compression;
    std::string runs;
  } files[] = {
      {"8-bit runs", 3, 2, 8, 1, "\x02\x01\x01\x00\x00\x00\x00\x03\x00\x01\x01\x00\x00\x01"s},
      {"4-bit runs", 5, 2, 4, 2, "\x05\x10\x00\x00\x00\x05\x01\x10\x10\x00\x00\x00\x00\x01"s},
  };
  for (const auto& file : files) {
    expectAsQtReadsIt(
        bmpFileHeader(file.width, file.height, file.bits, file.compression, file.runs), file.name);
  }
}

// A bitmap file of another kind is Qt's to read: one with the short header of OS/2's bitmaps.
TEST(QtPicturesDecode, OtherBitmapFilesAreLeftToQt) {
  std::string os2("BM\0\0\0\0\0\0\0\0\x20\0\0\0"
                  "\x0C\0\0\0\x02\0\x01\0\x01\0\x01\0"
                  "\0\0\0\0\0\xFF"
                  "\xC0\0\0\0"s);
  EXPECT_FALSE(platform::readBitmapFile(os2));
  const platform::PicturePtr picture = qt::QtPictures(varnelo::kLargestZoomImage).decode(os2, "os2.bmp").value();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->bitmap.argb, (std::vector<std::uint32_t>{0xFFFF0000, 0xFFFF0000}));
}

TEST(QtPicturesDecode, BitmapKeepsItsNaturalSizeAndPixels) {
  const std::string bmp = bmpFile(
      3, 2, {"\x01\x02\x03\x04\x05\x06\x07\x08\x09", "\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF"s});
  const platform::PicturePtr picture = qt::QtPictures(varnelo::kLargestZoomImage).decode(bmp, "check.bmp").value();
  EXPECT_EQ(picture->source, "check.bmp");
  EXPECT_EQ(picture->bitmap.width, 3);
  EXPECT_EQ(picture->bitmap.height, 2);
  const std::vector<std::uint32_t> expected = {0xFF030201, 0xFF060504, 0xFF090807,
                                               0xFF0000FF, 0xFF00FF00, 0xFFFF0000};
  EXPECT_EQ(picture->bitmap.argb, expected);
}

// Each pixel of a 2 x 2 icon becomes a 16 x 16 block, with no blending at the seams.
TEST(QtPicturesDecode, SmallIconGrowsTo32WithoutSmoothing) {
  const Dib dib{2,           2, 24, {}, {"\x00\x00\xFF\x00\xFF\x00"s, "\xFF\x00\x00\x00\x00\x00"s},
                {"", "\x40"}};
  const platform::PicturePtr picture =
      qt::QtPictures(varnelo::kLargestZoomImage).decode(iconFile({{dibBytes(dib), 2, 2, 1, 24}}), "small.ico").value();
  ASSERT_EQ(picture->bitmap.width, 32);
  ASSERT_EQ(picture->bitmap.height, 32);
  const auto at = [&](int x, int y) { return picture->bitmap.argb[y * 32 + x]; };
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {15, 15}}) {
    EXPECT_EQ(at(x, y), 0xFFFF0000u);
    EXPECT_EQ(at(x + 16, y), 0xFF00FF00u);
    EXPECT_EQ(at(x, y + 16), 0xFF0000FFu);
    EXPECT_EQ(at(x + 16, y + 16), 0x00000000u);
  }
}

TEST(QtPicturesDecode, PngEntryDecodes) {
  const Entry png{pngBytes(16, 16, 0x80112233), 16, 16, 1, 32};
  const platform::PicturePtr picture = qt::QtPictures(varnelo::kLargestZoomImage).decode(iconFile({png}), "png.ico").value();
  ASSERT_EQ(picture->bitmap.argb.size(), 32u * 32u);
  EXPECT_EQ(picture->bitmap.argb.front(), 0x80112233u);
  EXPECT_EQ(picture->bitmap.argb.back(), 0x80112233u);
}

// The entry Windows would pick is damaged only past its header: the file is unreadable
// rather than shown with another entry.
TEST(QtPicturesDecode, UndecodableChosenEntryMakesTheFileUnreadable) {
  Entry png = pngEntry(32, 32);
  png.data.replace(png.data.find("IDAT") + 4, 8, "garbage!");
  const std::string file = iconFile({png, dibEntry(16, 16, 4)});
  ASSERT_EQ(platform::chooseIconImage(file)->kind, IconImageKind::Png);
  EXPECT_FALSE(qt::QtPictures(varnelo::kLargestZoomImage).decode(file, "broken.ico"));
}

TEST(QtPicturesDecode, RefusesWhatIsNoPicture) {
  const std::string hugeBmp = bmpFile(30000, 30000, {});
  for (const std::string& bytes : {""s, "hello, world"s, hugeBmp, iconFile({dibEntry(8, 8, 2)})}) {
    EXPECT_FALSE(qt::QtPictures(varnelo::kLargestZoomImage).decode(bytes, "bad")) << bytes.size();
  }
}

std::uint32_t corner(int x, int y) { return x < 10 && y < 10 ? 0xFFFF0000 : 0xFF0000FF; }

// A picture larger than any control: its top-left part at its own size, which is all that a
// control showing it at its own size can show, and the whole reduced to the zoom window's
// largest image, 352 pixels.
TEST(QtPicturesDecode, APictureLargerThanAnyControlKeepsWhatCanBeDrawn) {
  using png_fixtures::Png;
  const std::string png = png_fixtures::pngFile(
      {4000, 3000, 8, 6, png_fixtures::rgbaScanlines(4000, 3000, corner)});
  const platform::PicturePtr picture = qt::QtPictures(varnelo::kLargestZoomImage).decode(png, "large.png").value();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 4000);
  EXPECT_EQ(picture->height, 3000);
  EXPECT_TRUE(picture->cut());
  ASSERT_EQ(picture->bitmap.width, 352);
  ASSERT_EQ(picture->bitmap.height, 352);
  EXPECT_EQ(picture->bitmap.argb[9 * 352 + 9], 0xFFFF0000u);
  EXPECT_EQ(picture->bitmap.argb[10 * 352 + 9], 0xFF0000FFu);
  EXPECT_EQ(picture->bitmap.argb.back(), 0xFF0000FFu);
  // In blocks of 12 x 9 pixels.
  EXPECT_EQ(picture->whole->width, 334);
  EXPECT_EQ(picture->whole->height, 334);
  EXPECT_EQ(picture->whole->argb.back(), 0xFF0000FFu);
  EXPECT_EQ(picture->whole->argb[0] >> 24, 0xFFu);
  EXPECT_GT(picture->whole->argb[0] >> 16 & 0xFF, 0x60u) << "the red corner weighs in";
}

// The memory of a process limited to a little more than it uses already: a picture that needs
// more than is left (a grey map that Qt's reader makes into 64 MB) is a failed load, those that
// fit still show (huge interlaced PNGs and run-length bitmaps among them), and nothing throws.
TEST(QtPicturesMemory, RunningOutOfMemoryIsAFailedLoad) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#endif
  const std::string plain = png_fixtures::pngFile(png_fixtures::plainPng(4096, 4096, 0xFF336699));
  const std::string interlaced = png_fixtures::pngFile(
      {4096, 4096, 8, 6, png_fixtures::adam7Scanlines(4096, 4096, corner), 0, 1});
  // Run-length bitmap rows of 255 pixels of colour 1 each, the file's end after them.
  std::string runs;
  for (int y = 0; y < 4096; ++y) {
    for (int x = 0; x < 4096; x += 255) runs += "\xFF\x01"s;
    runs += "\x00\x00"s;
  }
  const std::string rle = bmpFileHeader(4096, 4096, 8, 1, runs + "\x00\x01"s);
  const std::string grey = "P5\n4096 4096\n255\n" + std::string(4096 * 4096, '\x5A');
  qt::QtPictures pictures{varnelo::kLargestZoomImage};
  ASSERT_TRUE(pictures.decode(grey, "grey")) << "fits without a limit";
  EXPECT_EXIT(
      {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line) && !line.starts_with("VmSize:")) {
        }
        limit.rlim_cur = std::stoul(line.substr(7)) * 1024 + 24 * 1024 * 1024;
        setrlimit(RLIMIT_AS, &limit);
        const bool refused = !pictures.decode(grey, "grey");
        const bool shown = pictures.decode(plain, "plain") &&
                           pictures.decode(interlaced, "interlaced") && pictures.decode(rle, "rle");
        std::_Exit(refused && shown ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(QtPicturesLoad, RefusesMissingFoldersFifosAndOversizedFiles) {
  const TemporaryFolder scratch;
  const std::filesystem::path& folder = scratch.path();
  const std::filesystem::path oversized = folder / "oversized.ico";
  std::ofstream(oversized, std::ios::binary) << iconFile({dibEntry(32, 32, 8)});
  std::filesystem::resize_file(oversized, 16 * 1024 * 1024 + 1);
  // An icon that became a FIFO since its folder was listed, as one named on the command line.
  const std::filesystem::path fifo = folder / "fifo.ico";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const HangGuard guard;
  qt::QtPictures pictures{varnelo::kLargestZoomImage};
  for (const std::filesystem::path& path : {folder / "missing.ico", folder, fifo, oversized}) {
    EXPECT_FALSE(pictures.load(path.string())) << path;
  }
}

// A picture larger than any control, loaded from its file, decodes now only the part a
// control shows at its own size; its whole is read from the file when it is first drawn
// stretched, and only while the file still holds what was loaded. Damage past the rows shown
// is seen only then.
TEST(QtPicturesLoad, ALargePicturesWholeIsReadFromItsFileWhenFirstAskedFor) {
  const TemporaryFolder folder;
  const std::string large = png_fixtures::pngFile(
      {4000, 3000, 8, 6, png_fixtures::rgbaScanlines(4000, 3000, corner)});
  const std::string other = png_fixtures::pngFile(png_fixtures::plainPng(4000, 3000, 0xFF00FF00));
  const platform::PicturePtr eager = qt::QtPictures(varnelo::kLargestZoomImage).decode(large, "large.png").value();
  const std::filesystem::path path = folder / "large.png";
  const auto write = [&path](const std::string& bytes) {
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
  };
  const auto fifo = [&path] {
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  };
  struct Case {
    const char* name;
    std::function<void()> beforeWholeIsRead;
    bool wholeShown;
  };
  const Case cases[] = {
      {"unchanged", [] {}, true},
      {"the same bytes written again", [&] { write(large); }, true},
      {"another picture of the same size", [&] { write(other); }, false},
      {"removed", [&path] { std::filesystem::remove(path); }, false},
      {"a FIFO now", fifo, false},
  };
  const HangGuard guard;
  qt::QtPictures pictures{varnelo::kLargestZoomImage};
  for (const Case& c : cases) {
    write(large);
    const platform::PicturePtr loaded = pictures.load(path.string()).value();
    EXPECT_EQ(loaded->bitmap.argb, eager->bitmap.argb) << c.name;
    EXPECT_EQ(loaded->width, 4000) << c.name;
    c.beforeWholeIsRead();
    if (c.wholeShown) {
      EXPECT_EQ(loaded->whole->argb, eager->whole->argb) << c.name;
    } else {
      EXPECT_TRUE(loaded->whole->argb.empty()) << c.name;
    }
  }
  // Cut short past the rows a control shows: those show; the whole cannot be read.
  write(large.substr(0, large.size() / 2));
  const platform::PicturePtr damaged = pictures.load(path.string()).value();
  EXPECT_EQ(damaged->bitmap.argb, eager->bitmap.argb);
  EXPECT_TRUE(damaged->whole->argb.empty());
}

// A picture larger than any control is decoded once while its file stays as it was read, so a
// page shown again shows at once; a file changed since, or in the last two seconds before it
// was read (when a change could leave its times as they were), is decoded again.
TEST(QtPicturesLoad, AHugePictureIsKeptWhileItsFileStaysAsRead) {
  const TemporaryFolder folder;
  const std::string large = png_fixtures::pngFile(
      {4000, 3000, 8, 6, png_fixtures::rgbaScanlines(4000, 3000, corner)});
  const std::filesystem::path path = folder / "large.ico";
  const std::filesystem::path beside = folder / "beside.ico";
  std::ofstream(path, std::ios::binary) << large;
  std::ofstream(beside, std::ios::binary) << large;
  qt::QtPictures pictures{varnelo::kLargestZoomImage};
  const auto load = [&pictures, &path] { return pictures.load(path.string()).value(); };
  EXPECT_NE(load(), load()) << "changed just now";
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  const platform::PicturePtr kept = load();
  EXPECT_EQ(load(), kept) << "settled and unchanged";
  std::ofstream(path, std::ios::binary) << large;
  const platform::PicturePtr written = load();
  EXPECT_NE(written, kept) << "the same bytes written again";
  EXPECT_EQ(written->bitmap.argb, kept->bitmap.argb);
  std::filesystem::rename(beside, path);
  EXPECT_NE(load(), written) << "another file put in its place";
  std::filesystem::remove(path);
  EXPECT_FALSE(pictures.load(path.string())) << "removed";
}

// A JPEG larger than any control: its reader decodes only the part a control shows at its own
// size, then, when it is first drawn stretched, the whole at its reduced size, which keeps the
// same size and colours as a whole reduced from every pixel.
TEST(QtPicturesLoad, ALargeJpegIsDecodedOnlyAsFarAsItIsDrawn) {
  QImage image(2000, 1500, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 255));
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
  }
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "JPEG", 95));
  const TemporaryFolder folder;
  const std::filesystem::path path = folder / "large.ico";
  std::ofstream(path, std::ios::binary) << jpeg.toStdString();
  const platform::PicturePtr eager = qt::QtPictures(varnelo::kLargestZoomImage).decode(jpeg.toStdString(), "x").value();
  const platform::PicturePtr loaded = qt::QtPictures(varnelo::kLargestZoomImage).load(path.string()).value();
  EXPECT_EQ(loaded->width, 2000);
  EXPECT_EQ(loaded->height, 1500);
  ASSERT_EQ(loaded->bitmap.width, 352);
  ASSERT_EQ(loaded->bitmap.height, 352);
  const auto near = [](std::uint32_t pixel, std::uint32_t expected) {
    for (int shift : {0, 8, 16}) {
      if (std::abs(static_cast<int>(pixel >> shift & 0xFF) -
                   static_cast<int>(expected >> shift & 0xFF)) > 24) {
        return false;
      }
    }
    return true;
  };
  EXPECT_PRED2(near, loaded->bitmap.argb[10 * 352 + 10], 0xFFFF0000u);
  EXPECT_PRED2(near, loaded->bitmap.argb.back(), 0xFF0000FFu);
  const platform::Bitmap& whole = *loaded->whole;
  EXPECT_EQ(whole.width, eager->whole->width);
  EXPECT_EQ(whole.height, eager->whole->height);
  ASSERT_EQ(whole.argb.size(), eager->whole->argb.size());
  EXPECT_PRED2(near, whole.argb[2], eager->whole->argb[2]);
  EXPECT_PRED2(near, whole.argb.back(), 0xFF0000FFu);
}

}  // namespace
