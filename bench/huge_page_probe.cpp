// Starts the program on the folder given, as its command line, which shows its first page in
// the first window; selects its first picture and zooms it nine times, then turns the page
// three times (a folder of no more than twelve pictures shows the same page again), each step
// drawn before the next; writes on one line, in milliseconds, the start to the first window
// drawn with its page, the slowest page turn and the slowest of the other steps, then the
// process's peak resident memory in kB (VmHWM).

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "browser/page_view.h"
#include "peak_memory.h"
#include "shell/commands.h"
#include "started_program.h"
#include "timing.h"

namespace {

// The time ACTION takes, with what it shows drawn.
template <typename Action>
std::int64_t drawn(Action&& action) {
  return bench::nanosecondsOf([&] {
    action();
    QApplication::processEvents();
  });
}

double ms(std::int64_t nanoseconds) {
  return bench::milliseconds(static_cast<double>(nanoseconds));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: huge_page_probe FOLDER\n", stderr);
    return 2;
  }
  std::unique_ptr<bench::StartedProgram> started;
  const std::int64_t firstWindow = drawn(
      [&] { started = std::make_unique<bench::StartedProgram>(argc, argv, argv[1]); });
  varnelo::Program& program = started->program();
  std::int64_t slowest = drawn([&] { program.ZodiViva().Image1[0].onClick(); });
  for (int zoom = 0; zoom < 9; ++zoom) {
    slowest = std::max(slowest, drawn([&] { varnelo::cmdZoom(program); }));
  }
  std::int64_t turn = 0;
  for (int page = 0; page < 3; ++page) {
    turn = std::max(turn, drawn([&] { varnelo::ShowNextPage(program); }));
  }
  std::printf("%.1f %.1f %.1f %s\n", ms(firstWindow), ms(turn), ms(slowest),
              bench::peakResidentKb().c_str());
  return 0;
}
