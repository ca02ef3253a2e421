/*
 * Times a helper program from just before the fork to the end of its first output line. The child
 * points its standard output at a pipe and becomes the helper; the parent reads one line, takes
 * the time and only then waits for a clean exit, so the helper's teardown is not counted.
 */
#include "child_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace bench {

namespace {

std::string besideThisProgram(const std::string& name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

[[noreturn]] void execute(const std::string& path, const std::vector<std::string>& arguments,
                          int outputFd) {
  dup2(outputFd, STDOUT_FILENO);
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
  std::perror(path.c_str());
  // _exit skips the exit handlers and stdio buffers copied from the parent; status 127 makes
  // waitForEnd throw.
  _exit(127);
}

// Stops at a newline or at end of file, so a child that writes nothing gives an empty string,
// which runBeside rejects.
std::string readLine(int fd) {
  std::string line;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

void waitForEnd(pid_t child, const std::string& path) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(path + " failed");
  }
}

}  // namespace

ChildRun runBeside(const std::string& name, const std::vector<std::string>& arguments) {
  const std::string path = besideThisProgram(name);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("no pipe");
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start " + path);
  if (child == 0) {
    close(pipeFds[0]);
    execute(path, arguments, pipeFds[1]);
  }
  // While the parent held this write end, readLine would never see end of file from a child that
  // died without a newline.
  close(pipeFds[1]);
  ChildRun run;
  run.firstLine = readLine(pipeFds[0]);
  run.nanosecondsToFirstLine =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
          .count();
  close(pipeFds[0]);
  waitForEnd(child, path);
  if (run.firstLine.empty()) throw std::runtime_error(path + " wrote nothing");
  return run;
}

}  // namespace bench
