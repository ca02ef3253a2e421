// Peak memory: the program with 32767 icon files listed beside the program on an empty folder,
// each in a process of its own.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_run.h"
#include "report.h"
#include "sample_folders.h"
#include "timing.h"

namespace {

std::int64_t peakKb(const std::string& folder) {
  return std::stoll(bench::runBeside("memory_probe", {folder}).firstLine);
}

double megabytes(double kilobytes) { return kilobytes / 1024; }

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  bench::TemporaryFolder icons, empty;
  bench::fillIconFolder(icons.path());
  std::vector<std::int64_t> emptyPeaks, iconPeaks;
  for (int run = 0; run < runs; ++run) {
    emptyPeaks.push_back(peakKb(empty.path()));
    iconPeaks.push_back(peakKb(icons.path()));
  }
  bench::printComparison({"memory", "peak on an empty folder", megabytes(bench::median(emptyPeaks)),
                          megabytes(bench::median(iconPeaks)), "MB", true, 10.0});
}
