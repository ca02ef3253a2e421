// Folder scan: opening a folder of 40000 files, 32767 of them icons, up to its first page
// drawn, beside `find` listing the same icons through the shell. Both run on a warm cache.

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "report.h"
#include "sample_folders.h"
#include "started_program.h"
#include "timing.h"

namespace {

std::int64_t findNanoseconds(const std::string& folder) {
  const std::string command =
      "find '" + folder + "' -maxdepth 1 -type f -iname '*.ico' >/dev/null";
  return bench::nanosecondsOf([&] {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("find failed");
  });
}

// The folder list is moved off FOLDER first: it only scans when its folder changes.
std::int64_t scanNanoseconds(bench::StartedProgram& started, const std::string& folder,
                             const std::string& elsewhere) {
  started.openFolder(elsewhere);
  QApplication::processEvents();
  const std::int64_t nanoseconds = bench::nanosecondsOf([&] {
    started.openFolder(folder);
    QApplication::processEvents();
  });
  if (started.program().IconCount != bench::kFolderIcons) throw std::runtime_error("scan missed");
  return nanoseconds;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  bench::StartedProgram started(argc, argv);
  bench::TemporaryFolder icons, empty;
  bench::fillIconFolder(icons.path());
  findNanoseconds(icons.path());  // warms the cache
  scanNanoseconds(started, icons.path(), empty.path());
  std::vector<std::int64_t> find, scan;
  for (int run = 0; run < runs; ++run) {
    find.push_back(findNanoseconds(icons.path()));
    scan.push_back(scanNanoseconds(started, icons.path(), empty.path()));
  }
  bench::printComparison({"scan", "find -iname '*.ico'", bench::milliseconds(bench::median(find)),
                          bench::milliseconds(bench::median(scan)), "ms", false, 2.0});
}
