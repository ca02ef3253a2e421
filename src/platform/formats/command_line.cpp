/*
 * Splits a command line into words and turns a program name into a file to start. resolveProgram
 * takes the names from programCandidates in order and passes each to the caller's lookup until one
 * answers; findOnPath can do that search once a caller has bound a search path to it.
 */
#include "platform/formats/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "platform/formats/letter_case.h"

namespace platform {
namespace {

// The name must be lower case already, since the suffix is compared exactly; ".exe" alone becomes
// an empty string.
std::string withoutExeSuffix(const std::string& lowered) {
  return lowered.ends_with(".exe") ? lowered.substr(0, lowered.size() - 4) : lowered;
}

const std::map<std::string, std::vector<std::string>>& toolsForWellKnownNames() {
  static const std::map<std::string, std::vector<std::string>> tools{
      {"notepad",
       {"gnome-text-editor", "gedit", "kate", "mousepad", "pluma", "xed", "featherpad", "leafpad",
        "xdg-open"}},
      {"iconedit", {"gimp", "kolourpaint", "pinta", "krita", "xdg-open"}},
  };
  return tools;
}

bool isExecutableFile(const std::string& path) {
  struct stat info;
  // A folder can pass the execute test too, so only regular files count; stat follows symbolic
  // links, so a link to a program is accepted.
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::vector<std::string> splitCommand(const std::string& command) {
  std::vector<std::string> words;
  std::istringstream stream(command);
  std::string word;
  while (stream >> word) words.push_back(word);
  return words;
}

std::vector<std::string> programCandidates(const std::string& program) {
  std::vector<std::string> candidates{program};
  const std::string plain = withoutExeSuffix(lowerAscii(program));
  // "NOTEPAD.EXE" yields itself, then "notepad", then the editors; plain "notepad" is not listed
  // twice.
  if (!plain.empty() && plain != program) candidates.push_back(plain);
  const auto tools = toolsForWellKnownNames().find(plain);
  if (tools != toolsForWellKnownNames().end()) {
    candidates.insert(candidates.end(), tools->second.begin(), tools->second.end());
  }
  return candidates;
}

std::optional<std::string> resolveProgram(const std::string& program, const ProgramLookup& lookup) {
  // A name with a slash is returned unchecked, without asking the lookup.
  if (program.find('/') != std::string::npos) return program;
  for (const std::string& candidate : programCandidates(program)) {
    if (std::optional<std::string> found = lookup(candidate)) return found;
  }
  return std::nullopt;
}

// Empty entries (the current folder) are skipped: the folder being browsed is no place to
// pick programs from.
std::optional<std::string> findOnPath(const std::string& name, const std::string& searchPath) {
  std::istringstream folders(searchPath);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    const std::string path = folder + "/" + name;
    if (isExecutableFile(path)) return path;
  }
  return std::nullopt;
}

}  // namespace platform
