// Peak memory, each in a process of its own and in turn: the program with 32767 icon files
// listed beside the program on an empty folder, and the program with the first page of a folder
// of real icons shown beside a bare Qt program built on its own that shows one label.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "child_run.h"
#include "report.h"
#include "sample_folders.h"
#include "timing.h"

namespace {

std::int64_t peakKb(const std::string& name, const std::string& word) {
  return std::stoll(bench::runBeside(name, {word}).firstLine);
}

double megabytes(double kilobytes) { return kilobytes / 1024; }

// The median peaks of FIRST and SECOND, run in turn RUNS times.
std::pair<double, double> alternatingPeaks(int runs, const std::string& first,
                                           const std::string& firstWord, const std::string& second,
                                           const std::string& secondWord) {
  std::vector<std::int64_t> firstPeaks, secondPeaks;
  for (int run = 0; run < runs; ++run) {
    firstPeaks.push_back(peakKb(first, firstWord));
    secondPeaks.push_back(peakKb(second, secondWord));
  }
  return {megabytes(bench::median(firstPeaks)), megabytes(bench::median(secondPeaks))};
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  bench::TemporaryFolder icons, empty, realIcons;
  bench::fillIconFolder(icons.path());
  const auto [emptyPeak, iconsPeak] =
      alternatingPeaks(runs, "memory_probe", empty.path(), "memory_probe", icons.path());
  bench::printComparison(
      {"memory", "peak on an empty folder", emptyPeak, iconsPeak, "MB", true, 10.0});
  if (!bench::fillRealIconFolder(realIcons.path(), CORPUS_DIR)) return 0;
  const auto [labelPeak, realPeak] =
      alternatingPeaks(runs, "bare_qt", "label", "memory_probe", realIcons.path());
  bench::printComparison(
      {"memory", "bare Qt program, label", labelPeak, realPeak, "MB", false, 1.05});
}
