/*
 * Finds the running program's file and splits its path at the last slash into folder and base
 * name; a failed lookup falls back to the name passed in.
 */
#include <unistd.h>

#include <optional>
#include <vector>

#include "platform/system/program_file.h"

namespace platform {
namespace {

std::optional<std::string> runningProgramPath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0) return std::nullopt;
    // readlink cuts a long path without an error and adds no terminator, so a full buffer may hold
    // only part: 256 bytes filled means another try with 512.
    if (static_cast<std::size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

// A leading dot starts a hidden name, not an extension.
std::string withoutExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

ProgramFile programFileAt(const std::string& path, std::string commandLine) {
  const std::size_t slash = path.rfind('/');
  ProgramFile file;
  file.path = path;
  // "/app" gives "/", "app" gives "" and "/opt/app" gives "/opt".
  file.folder = slash == std::string::npos ? "" : slash == 0 ? "/" : path.substr(0, slash);
  file.baseName = withoutExtension(slash == std::string::npos ? path : path.substr(slash + 1));
  file.commandLine = std::move(commandLine);
  return file;
}

ProgramFile programFileOf(const std::string& invokedAs, std::string commandLine) {
  return programFileAt(runningProgramPath().value_or(invokedAs), std::move(commandLine));
}

}  // namespace platform
