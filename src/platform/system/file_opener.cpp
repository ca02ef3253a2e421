#include "platform/system/file_opener.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/formats/desktop_entry.h"
#include "platform/system/command_output.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr auto kQueryTime = std::chrono::seconds(3);
constexpr const char* kDesktopEntry = "varnelo.desktop";
constexpr const char* kProgramName = "varnelo";

std::string firstLineOf(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  return line.substr(0, line.find(';'));
}

// What "xdg-mime query WHAT ARGUMENT" answers, its first line; empty when it gives nothing.
std::string query(const std::string& xdgMime, const std::string& what,
                  const std::string& argument) {
  const std::optional<std::string> answer =
      commandOutput(xdgMime, {"xdg-mime", "query", what, argument}, kQueryTime);
  return answer ? firstLineOf(*answer) : std::string();
}

std::string variableOr(const char* name, const std::string& otherwise) {
  const char* value = getenv(name);
  return value && *value ? value : otherwise;
}

// The folders that desktop entries are looked for in, best first.
std::vector<fs::path> entryFolders() {
  const char* home = getenv("HOME");
  std::vector<fs::path> folders{
      fs::path(variableOr("XDG_DATA_HOME", std::string(home ? home : "") + "/.local/share")) /
      "applications"};
  std::istringstream dirs(variableOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (!dir.empty()) folders.push_back(fs::path(dir) / "applications");
  }
  return folders;
}

// The desktop entry named ID in FOLDER: by its name, as vendor/app for vendor-app, or in a
// folder below.
std::optional<fs::path> entryIn(const fs::path& folder, const std::string& id) {
  std::error_code error;
  std::string nested = id;
  if (const std::size_t dash = nested.find('-'); dash != std::string::npos) nested[dash] = '/';
  for (const fs::path& candidate : {folder / id, folder / nested}) {
    if (fs::is_regular_file(candidate, error)) return candidate;
  }
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename() == id && it->is_regular_file(error)) return it->path();
  }
  return std::nullopt;
}

std::optional<std::string> entryProgram(const std::string& id) {
  for (const fs::path& folder : entryFolders()) {
    if (const std::optional<fs::path> entry = entryIn(folder, id)) {
      std::ifstream file(*entry);
      const std::string text{std::istreambuf_iterator<char>(file), {}};
      return desktopEntryProgram(text);
    }
  }
  return std::nullopt;
}

// Whether PROGRAM, once its links are followed, is this program or one named varnelo.
bool isVarnelo(const std::string& program) {
  std::error_code error;
  const fs::path file = fs::canonical(program, error);
  if (error) return false;
  return file.filename() == kProgramName || fs::equivalent(file, "/proc/self/exe", error);
}

}  // namespace

bool openerPicksVarnelo(const std::string& path, const ProgramLookup& lookup) {
  const std::optional<std::string> xdgMime = lookup("xdg-mime");
  if (!xdgMime) return false;
  const std::string type = query(*xdgMime, "filetype", path);
  if (type.empty()) return false;
  const std::string entry = query(*xdgMime, "default", type);
  if (entry.empty()) return false;
  if (entry == kDesktopEntry) return true;
  const std::optional<std::string> program = entryProgram(entry);
  if (!program) return false;
  const std::optional<std::string> file = resolveProgram(*program, lookup);
  return file && isVarnelo(*file);
}

}  // namespace platform
