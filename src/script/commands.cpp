/*
 * Joins the three command tables into one for lookup by name, and checks the number and integer
 * form of a command's words, throwing ScriptError on a mismatch.
 */
#include "script/commands.h"

#include <charconv>

#include "script/script_error.h"

namespace script {

Command commandNamed(std::string_view name) {
  static const CommandTable table = [] {
    // merge leaves an entry that is already there, so a name in two tables keeps its earlier
    // command.
    CommandTable all = setupCommands();
    all.merge(actionCommands());
    all.merge(lookCommands());
    return all;
  }();
  auto found = table.find(name);
  return found == table.end() ? nullptr : found->second;
}

void requireWords(const ScriptLine& line, std::size_t least, std::size_t most) {
  std::size_t count = line.words.size();
  if (count < least) throw ScriptError("too few words for " + line.command);
  if (count > most) throw ScriptError("too many words for " + line.command);
}

int integerWord(const std::string& word) {
  int value = 0;
  const char* end = word.data() + word.size();
  auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word must be used up: "-5" gives -5, while "12x", "+5", " 5" and a number too large
  // for int throw.
  if (word.empty() || error != std::errc() || stop != end) {
    throw ScriptError("not an integer: " + word);
  }
  return value;
}

}  // namespace script
