#pragma once

// A script's lines: how one is cut into its command and words, and how they are read.

#include <condition_variable>
#include <deque>
#include <functional>
#include <istream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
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

// The script's lines, read on a thread of their own, so that the program stays responsive to
// the window system while the next line has not arrived yet (a script fed through a pipe).
class ScriptLines final {
 public:
  // ARRIVED runs on the Qt thread whenever a line or the end has come.
  ScriptLines(std::istream& script, std::function<void()> arrived);
  ScriptLines(const ScriptLines&) = delete;
  ScriptLines& operator=(const ScriptLines&) = delete;
  ~ScriptLines();

  // The next line when it has arrived.
  std::optional<std::string> take();
  // True once every line was taken and the script has ended.
  bool ended();

 private:
  void read();

  std::istream& script_;
  std::function<void()> arrived_;
  std::mutex mutex_;
  std::deque<std::string> lines_;
  bool atEnd_ = false;
  std::thread reader_;
};

}  // namespace script
