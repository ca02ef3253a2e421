#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// One command line of a script.
struct ScriptLine {
  std::string text;                // the line as written, for messages
  std::string command;             // its first word
  std::vector<std::string> words;  // the words after the command
  std::string rest;                // everything after the command and its spaces, as it stands
};

// Splits a line into words: spaces separate them, a double-quoted part may hold spaces and,
// inside it, \" is a quote and \\ a backslash. `start` and `expect` keep only the rest.
// Nothing for a blank line or a comment; throws ScriptError for an unclosed quote.
std::optional<ScriptLine> lexLine(std::string_view text);

// The words of TEXT; throws ScriptError for an unclosed quote.
std::vector<std::string> splitWords(std::string_view text);

}  // namespace script
