#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"

namespace makeart {

// A readable source file taken line by line: words split at blanks, "quoted text" kept
// whole, lines starting with # are comments. Errors name the file and line.
class Source {
 public:
  explicit Source(const std::filesystem::path& path);

  // Moves to the next line with words on it; false at the end of the file.
  bool next();
  // Moves to the next line whatever it holds, for the rows of pixel art.
  bool nextRaw();
  // The current line without the blanks around it.
  std::string_view trimmed() const;

  std::size_t count() const { return words_.size(); }
  const std::string& word(std::size_t i) const;
  int integer(std::size_t i) const;
  double real(std::size_t i) const;
  Colour colour(std::size_t i) const;
  // Words from `from` on of the form key=value; a bare word counts as key=yes.
  std::map<std::string, std::string> options(std::size_t from) const;
  // The option's value, which must be there.
  std::string required(const std::map<std::string, std::string>& options,
                       const std::string& key) const;

  [[noreturn]] void fail(const std::string& message) const;
  const std::filesystem::path& path() const { return path_; }

 private:
  void split();

  std::filesystem::path path_;
  std::vector<std::string> lines_;
  std::size_t line_ = 0;  // one past the current line: the current line number
  std::vector<std::string> words_;
};

// "27x19" as a width and a height.
std::pair<int, int> parseSize(const Source& source, const std::string& text);

}  // namespace makeart
