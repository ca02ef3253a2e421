#include "platform/system/command_output.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/spawn_settings.h"

extern char** environ;

namespace platform {
namespace {

// Reads FD to its end into TEXT, until DEADLINE; false when the deadline came first.
bool readToEnd(int fd, std::string& text, std::chrono::steady_clock::time_point deadline) {
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd wanted{fd, POLLIN, 0};
    const int ready = ::poll(&wanted, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return true;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

bool endedWithSuccess(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<std::string> commandOutput(const std::string& file,
                                         const std::vector<std::string>& arguments,
                                         std::chrono::milliseconds within) {
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return std::nullopt;
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child;
  const int error = [&] {
    const SpawnSettings settings(pipe[1]);
    return posix_spawn(&child, file.c_str(), settings.actions(), settings.attributes(),
                       argv.data(), environ);
  }();
  ::close(pipe[1]);
  if (error) {
    ::close(pipe[0]);
    return std::nullopt;
  }
  std::string text;
  const bool ended = readToEnd(pipe[0], text, std::chrono::steady_clock::now() + within);
  ::close(pipe[0]);
  // The child leads a process group of its own: whatever it started ends with it.
  if (!ended) ::kill(-child, SIGKILL);
  if (!endedWithSuccess(child) || !ended) return std::nullopt;
  return text;
}

}  // namespace platform
