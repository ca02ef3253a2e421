// Pictures that claim to be huge: a page of twelve plain 4096 x 4096 PNG files named .ico, and
// an icon whose 256 x 256 PNG image goes on for 2 GB of image data past its last row, each
// shown, selected and zoomed nine times (huge_page_probe), beside a page of twelve ordinary
// icons: the slowest step, and the peak memory, each in a process of its own.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "child_run.h"
#include "report.h"
#include "sample_folders.h"
#include "sample_icons.h"
#include "timing.h"
#include "unit/png_fixtures.h"

namespace {

struct Probe {
  double slowestMs = 0;
  std::int64_t peakKb = 0;
};

Probe probe(const std::string& folder) {
  std::istringstream line(bench::runBeside("huge_page_probe", {folder}).firstLine);
  Probe result;
  line >> result.slowestMs >> result.peakKb;
  return result;
}

void fill(const std::string& folder, const std::string& bytes, int count) {
  for (int k = 1; k <= count; ++k) {
    bench::writeFile(folder + "/picture" + std::to_string(k) + ".ico", bytes);
  }
}

struct Runs {
  std::vector<std::int64_t> slowestUs, peakKb;
  void add(const Probe& probe) {
    slowestUs.push_back(static_cast<std::int64_t>(probe.slowestMs * 1000));
    peakKb.push_back(probe.peakKb);
  }
};

void report(const std::string& name, const Runs& baseline, const Runs& program) {
  bench::printComparison({name + " slowest step", "twelve icons", bench::median(baseline.slowestUs) / 1000,
                          bench::median(program.slowestUs) / 1000, "ms", true, 1000.0});
  bench::printComparison({name + " peak memory", "twelve icons", bench::median(baseline.peakKb) / 1024,
                          bench::median(program.peakKb) / 1024, "MB", true, 30.0});
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  bench::TemporaryFolder icons, plain, endless;
  fill(icons.path(), bench::multiSizeIcon(), 12);
  fill(plain.path(), png_fixtures::huge::plain(0xFF336699), 12);
  fill(endless.path(), png_fixtures::huge::endlessIcon(std::uint64_t{2} << 30), 1);
  Runs iconRuns, plainRuns, endlessRuns;
  for (int run = 0; run < runs; ++run) {
    iconRuns.add(probe(icons.path()));
    plainRuns.add(probe(plain.path()));
    endlessRuns.add(probe(endless.path()));
  }
  report("4096 PNG page", iconRuns, plainRuns);
  report("endless PNG icon", iconRuns, endlessRuns);
}
