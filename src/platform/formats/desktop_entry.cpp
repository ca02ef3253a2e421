/*
 * Walks the text line by line, keeping only whether the latest group header was [Desktop Entry],
 * and stops at the first Exec key met while it was. Trimming each line first makes indentation and
 * a CR ending harmless.
 */
#include "platform/formats/desktop_entry.h"

#include <sstream>

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The first word of an Exec value: up to a blank, or between double quotes, where a backslash
// makes the next character plain.
std::string firstWord(std::string_view value) {
  if (!value.starts_with('"')) return std::string(value.substr(0, value.find_first_of(kBlanks)));
  std::string word;
  for (std::size_t at = 1; at < value.size() && value[at] != '"'; ++at) {
    // Steps onto the escaped character so that the loop's test never sees it: \" does not end the
    // word. A backslash that ends the value is kept.
    if (value[at] == '\\' && at + 1 < value.size()) ++at;
    word += value[at];
  }
  return word;
}

}  // namespace

std::optional<std::string> desktopEntryProgram(std::string_view text) {
  std::istringstream lines{std::string(text)};
  std::string line;
  bool inEntry = false;
  while (std::getline(lines, line)) {
    const std::string_view content = trimmed(line);
    if (content.starts_with('[')) {
      inEntry = content == "[Desktop Entry]";
      continue;
    }
    if (!inEntry || !content.starts_with("Exec")) continue;
    const std::string_view rest = trimmed(content.substr(4));
    // Anything but "=" here means a longer key: "ExecX=a" leaves "X=a", while "Exec = vim %f"
    // leaves "= vim %f".
    if (!rest.starts_with('=')) continue;
    std::string program = firstWord(trimmed(rest.substr(1)));
    if (program.empty()) return std::nullopt;
    return program;
  }
  return std::nullopt;
}

}  // namespace platform
