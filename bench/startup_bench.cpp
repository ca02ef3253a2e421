// Start-up: from the launch to the first drawn main window, beside an empty Qt window and a Qt
// window that draws one line of text, started the same way; the three are launched in turn so
// that all see the same state of the machine.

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
  startupNanoseconds("text");
  startupNanoseconds("varnelo");
  std::vector<std::int64_t> bare, text, program;
  for (int run = 0; run < runs; ++run) {
    bare.push_back(startupNanoseconds("bare"));
    text.push_back(startupNanoseconds("text"));
    program.push_back(startupNanoseconds("varnelo"));
  }
  const double programMs = bench::milliseconds(bench::median(program));
  bench::printComparison({"start-up", "bare Qt window", bench::milliseconds(bench::median(bare)),
                          programMs, "ms", false, 1.5});
  bench::printComparison({"start-up", "Qt window with text",
                          bench::milliseconds(bench::median(text)), programMs, "ms", false, 1.2});
}
