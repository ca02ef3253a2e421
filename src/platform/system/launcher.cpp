#include <errno.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

#include "platform/formats/command_line.h"
#include "platform/system/file_opener.h"
#include "platform/system/launcher.h"
#include "platform/system/spawn_settings.h"

extern char** environ;

namespace platform {
namespace {

std::string searchPath() {
  if (const char* path = getenv("PATH")) return path;
  std::string fallback(confstr(_CS_PATH, nullptr, 0), '\0');
  confstr(_CS_PATH, fallback.data(), fallback.size());
  fallback.pop_back();
  return fallback;
}

std::optional<std::string> findProgram(const std::string& name) {
  return findOnPath(name, searchPath());
}

// xdg-open hands the file to the desktop's program for its type, and ends at once with a
// failure when there is none; once that program runs, it may wait for it to end. It is given
// this long to fail before it counts as started.
constexpr auto kOpenerVerdictTime = std::chrono::seconds(3);

bool isFileOpener(const std::string& program) {
  return program.substr(program.rfind('/') + 1) == "xdg-open";
}

// A thread of its own waits for the child, so no zombie is left and no SIGCHLD handler is
// needed. The future tells whether it ended with success.
std::future<bool> reapWhenEnded(pid_t child) {
  std::promise<bool> succeeded;
  std::future<bool> ended = succeeded.get_future();
  std::thread([child, succeeded = std::move(succeeded)]() mutable {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    succeeded.set_value(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }).detach();
  return ended;
}

// False when the opener has failed within its time.
bool openerStarted(std::future<bool>& ended) {
  return ended.wait_for(kOpenerVerdictTime) == std::future_status::timeout || ended.get();
}

Result<void> spawn(const std::string& file, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const SpawnSettings settings;
  pid_t child;
  if (const int error = posix_spawn(&child, file.c_str(), settings.actions(),
                                    settings.attributes(), argv.data(), environ)) {
    return Failure{file + ": " + std::strerror(error)};
  }
  std::future<bool> ended = reapWhenEnded(child);
  if (isFileOpener(file) && !openerStarted(ended)) {
    return Failure{file + ": ended at once with a failure"};
  }
  return {};
}

class SystemLauncher : public Launcher {
 public:
  Result<void> run(const std::string& command, const std::string& path) override {
    std::vector<std::string> words = splitCommand(command);
    if (words.empty()) return Failure{"the command line names no program"};
    const std::optional<std::string> program = resolveProgram(words.front(), findProgram);
    if (!program) return Failure{words.front() + ": no such program on the search path"};
    // The package makes Varnelo the desktop's program for icon files: the opener would start
    // a second Varnelo instead of an editor.
    if (isFileOpener(*program) && openerPicksVarnelo(path, findProgram)) {
      return Failure{*program + ": the desktop would open the file with Varnelo itself"};
    }
    words.front() = *program;
    words.push_back(path);
    return spawn(*program, words);
  }
};

}  // namespace

std::unique_ptr<Launcher> makeSystemLauncher() { return std::make_unique<SystemLauncher>(); }

}  // namespace platform
