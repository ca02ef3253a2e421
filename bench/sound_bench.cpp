// The first sound, which loads SDL and opens the device, beside a later one: from the press on
// an icon to the first sample of its click sound written by SDL's disk audio driver, each pair
// in a process of its own.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "child_run.h"
#include "report.h"
#include "timing.h"

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  std::vector<std::int64_t> first, later;
  for (int run = 0; run < runs; ++run) {
    std::istringstream line(bench::runBeside("sound_probe", {}).firstLine);
    double firstMs = 0, laterMs = 0;
    line >> firstMs >> laterMs;
    // Whole microseconds, for the median of integers.
    first.push_back(static_cast<std::int64_t>(firstMs * 1000));
    later.push_back(static_cast<std::int64_t>(laterMs * 1000));
  }
  bench::printComparison({"sound", "a later sound", bench::median(later) / 1000,
                          bench::median(first) / 1000, "ms", true, 30.0});
}
