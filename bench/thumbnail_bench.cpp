// Thumbnails: the time per file of varnelo-thumbnailer, started as a file manager starts a
// thumbnailer entry's command, beside gdk-pixbuf-thumbnailer, the desktop's own, on the icons
// of ../shared/corpus/ico (.ico and .cur; VARNELO_CORPUS names another folder), at 128 and 256
// pixels. Each run thumbnails every icon
// once with each, in turn, so both see the same cache and machine load.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "report.h"
#include "sample_folders.h"
#include "timing.h"

extern char** environ;

namespace {

// Runs PROGRAM (looked up on the search path) with ARGUMENTS, its output to /dev/null, and
// waits for its end, whatever its status: a file that it cannot thumbnail costs its time too.
void run(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int started = posix_spawnp(&child, program.c_str(), &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (started != 0) throw std::runtime_error(program + " cannot be started");
  int status = 0;
  waitpid(child, &status, 0);
}

// The mean time in milliseconds that PROGRAM takes for one of ICONS at SIZE.
double millisecondsPerFile(const std::string& program, const std::vector<std::string>& icons,
                           int size, const std::string& output) {
  const double nanoseconds = static_cast<double>(bench::nanosecondsOf([&] {
    for (const std::string& icon : icons) run(program, {"-s", std::to_string(size), icon, output});
  }));
  return bench::milliseconds(nanoseconds / static_cast<double>(icons.size()));
}

std::string corpusFolder() {
  const char* named = std::getenv("VARNELO_CORPUS");
  return named ? named : CORPUS_DIR;
}

std::vector<std::string> corpusIcons() {
  std::vector<std::string> icons;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(corpusFolder(), missing)) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".ico" || extension == ".cur") icons.push_back(entry.path().string());
  }
  return icons;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  const std::vector<std::string> icons = corpusIcons();
  if (icons.empty()) {
    std::printf("thumbnail  skipped: no icons in %s\n", corpusFolder().c_str());
    return 0;
  }
  const std::string ours = PROGRAM_FOLDER "/varnelo-thumbnailer";
  const std::string theirs = "gdk-pixbuf-thumbnailer";
  bench::TemporaryFolder folder;
  const std::string output = folder.path() + "/thumbnail.png";
  try {
    run(theirs, {"--help"});
  } catch (const std::runtime_error& missing) {
    std::printf("thumbnail  skipped: %s (Debian libgdk-pixbuf2.0-bin)\n", missing.what());
    return 0;
  }
  for (const int size : {128, 256}) {
    millisecondsPerFile(theirs, icons, size, output);  // warms the cache
    millisecondsPerFile(ours, icons, size, output);
    std::vector<std::int64_t> baseline, program;
    for (int run = 0; run < runs; ++run) {
      baseline.push_back(static_cast<std::int64_t>(
          1e6 * millisecondsPerFile(theirs, icons, size, output)));
      program.push_back(static_cast<std::int64_t>(
          1e6 * millisecondsPerFile(ours, icons, size, output)));
    }
    bench::printComparison({"thumb " + std::to_string(size), theirs,
                            bench::milliseconds(bench::median(baseline)),
                            bench::milliseconds(bench::median(program)), "ms", false, 0.5});
  }
}
