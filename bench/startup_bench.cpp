// Start-up: from the launch to the first drawn main window, beside an empty Qt window started
// the same way; the two are launched in turn so that both see the same state of the machine.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_run.h"
#include "report.h"
#include "timing.h"

namespace {

std::int64_t startupNanoseconds(const std::string& mode) {
  return bench::runBeside("startup_window", {mode}).nanosecondsToFirstLine;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  // One run of each first, so that the libraries and files they read are in the cache.
  startupNanoseconds("bare");
  startupNanoseconds("varnelo");
  std::vector<std::int64_t> bare, program;
  for (int run = 0; run < runs; ++run) {
    bare.push_back(startupNanoseconds("bare"));
    program.push_back(startupNanoseconds("varnelo"));
  }
  bench::printComparison({"start-up", "bare Qt window", bench::milliseconds(bench::median(bare)),
                          bench::milliseconds(bench::median(program)), "ms", false, 1.5});
}
