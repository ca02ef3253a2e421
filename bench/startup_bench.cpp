// Start-up: from the launch to the first drawn main window, beside a bare Qt program built on
// its own that draws one line of text in a window of the same size (the first text drawn builds
// Qt's font database, which every program with text pays for). The two are launched in turn so
// that both see the same state of the machine.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_run.h"
#include "report.h"
#include "timing.h"

namespace {

std::int64_t startupNanoseconds(const std::string& name, const std::vector<std::string>& words) {
  return bench::runBeside(name, words).nanosecondsToFirstLine;
}

std::int64_t bareText() { return startupNanoseconds("bare_qt", {"text"}); }
std::int64_t program() { return startupNanoseconds("startup_window", {}); }

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  // One run of each first, so that the libraries and files they read are in the cache.
  bareText();
  program();
  std::vector<std::int64_t> bare, ours;
  for (int run = 0; run < runs; ++run) {
    bare.push_back(bareText());
    ours.push_back(program());
  }
  bench::printComparison({"start-up", "bare Qt program, text",
                          bench::milliseconds(bench::median(bare)),
                          bench::milliseconds(bench::median(ours)), "ms", false, 1.1});
}
