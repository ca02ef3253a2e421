// Page load: the program filling a page of twelve icons, each holding 16, 32 and 48 bitmaps and
// a 256 PNG, beside the least a page needs: reading each file, choosing its entry and decoding
// exactly that entry.

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "browser/page_view.h"
#include "platform/formats/icon_dib.h"
#include "platform/formats/icon_file.h"
#include "report.h"
#include "sample_folders.h"
#include "sample_icons.h"
#include "started_program.h"
#include "timing.h"

namespace {

// Each slot gets the same bytes, so the folder fills exactly one page and each file costs the same
// to decode.
std::vector<std::string> writePageIcons(const std::string& folder) {
  const std::string bytes = bench::multiSizeIcon();
  std::vector<std::string> paths;
  for (int k = 1; k <= varnelo::kSlotCount; ++k) {
    paths.push_back(folder + "/page" + std::to_string(k) + ".ico");
    bench::writeFile(paths.back(), bytes);
  }
  return paths;
}

std::string readFile(const std::string& path) {
  // Sized first so that the whole file arrives in one read; file_size throws when the file is
  // missing.
  std::string bytes(std::filesystem::file_size(path), '\0');
  std::ifstream in(path, std::ios::binary);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// The pixel count keeps the decoded entry from being optimised away.
std::size_t decodeChosenEntry(const std::string& path) {
  const std::string bytes = readFile(path);
  const platform::Result<platform::IconImage> entry = platform::chooseIconImage(bytes);
  if (!entry) throw std::runtime_error(path + ": no entry to show");
  // A bitmap returns its count of argb elements and a PNG its size in bytes, so the result only
  // tells something from nothing.
  if (entry->kind == platform::IconImageKind::Dib) return platform::decodeIconDib(*entry).argb.size();
  // fromRawData wraps the bytes without copying them, so entry and bytes must stay alive until the
  // decode is done.
  const QByteArray png = QByteArray::fromRawData(entry->data.data(),
                                                 static_cast<qsizetype>(entry->data.size()));
  return static_cast<std::size_t>(QImage::fromData(png, "PNG").sizeInBytes());
}

std::int64_t decodeNanoseconds(const std::vector<std::string>& paths) {
  std::size_t pixels = 0;
  const std::int64_t nanoseconds = bench::nanosecondsOf([&] {
    for (const std::string& path : paths) pixels += decodeChosenEntry(path);
  });
  // A PNG that Qt cannot decode adds 0, so this catches a run in which nothing was decoded, not a
  // single bad file.
  if (pixels == 0) throw std::runtime_error("nothing decoded");
  return nanoseconds;
}

std::int64_t pageNanoseconds(bench::StartedProgram& started) {
  QApplication::processEvents();  // the previous page is drawn outside the measurement
  return bench::nanosecondsOf([&] { varnelo::FillIconPage(started.program()); });
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  bench::StartedProgram started(argc, argv);
  bench::TemporaryFolder folder;
  const std::vector<std::string> paths = writePageIcons(folder.path());
  started.openFolder(folder.path());
  // Both sides must handle the same files; with any other count the two times would not be
  // comparable.
  if (started.program().IconCount != varnelo::kSlotCount) throw std::runtime_error("scan missed");
  decodeNanoseconds(paths);  // warms the cache
  // The result is dropped, so one-time costs of the first fill stay out of the samples.
  pageNanoseconds(started);
  std::vector<std::int64_t> decode, page;
  // The two are measured in turn, so a slow spell of the machine falls on both series rather than
  // on one.
  for (int run = 0; run < runs; ++run) {
    decode.push_back(decodeNanoseconds(paths));
    page.push_back(pageNanoseconds(started));
  }
  // The figure is a ratio: medians of 10 ms for decoding and 15 ms for the page print 1.50x,
  // within the aim of 2.
  bench::printComparison({"page", "read+choose+decode x12",
                          bench::milliseconds(bench::median(decode)),
                          bench::milliseconds(bench::median(page)), "ms", false, 2.0});
}
