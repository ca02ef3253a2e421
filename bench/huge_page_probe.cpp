// Starts the program, opens the folder given, then shows its first page, selects its first
// picture and zooms it nine times, each step drawn before the next; writes the slowest step in
// milliseconds and the process's peak resident memory in kB (VmHWM) on one line.

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <string>

#include "peak_memory.h"
#include "shell/commands.h"
#include "started_program.h"
#include "timing.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: huge_page_probe FOLDER\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  bench::StartedProgram started(argc, argv);
  QApplication::processEvents();
  varnelo::Program& program = started.program();
  std::int64_t slowest = 0;
  const auto step = [&slowest](auto&& action) {
    slowest = std::max(slowest, bench::nanosecondsOf([&] {
      action();
      QApplication::processEvents();
    }));
  };
  step([&] { started.openFolder(folder); });
  step([&] { program.ZodiViva().Image1[0].get().onClick(); });
  for (int zoom = 0; zoom < 9; ++zoom) step([&] { varnelo::cmdZoom(program); });
  std::printf("%.1f %s\n", bench::milliseconds(static_cast<double>(slowest)),
              bench::peakResidentKb().c_str());
  return 0;
}
