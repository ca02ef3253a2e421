/*
 * Reads a text file into memory and hands it out line by line as words, numbers, colours and
 * options. nextRaw advances and splits, and next repeats that until it finds a line with content;
 * the accessors then work on that current line, so one of the two must be called first. Errors go
 * through fail, which adds the path and line number.
 */
#include "source.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace makeart {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // A character other than a blank exists here, so the second search cannot miss.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Source::Source(const std::filesystem::path& path) : path_(path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": cannot read");
  for (std::string line; std::getline(in, line);) lines_.push_back(line);
}

bool Source::nextRaw() {
  if (line_ >= lines_.size()) return false;
  // Advanced before splitting, so that a quoting error names the new line.
  ++line_;
  split();
  return true;
}

bool Source::next() {
  while (nextRaw()) {
    const std::string_view text = trimmed();
    // Tested on the trimmed text, so indented comments are skipped too.
    if (!text.empty() && text.front() != '#') return true;
  }
  return false;
}

std::string_view Source::trimmed() const {
  return line_ == 0 ? std::string_view{} : trim(lines_[line_ - 1]);
}

void Source::split() {
  words_.clear();
  const std::string_view text = trimmed();
  std::size_t at = 0;
  while (at < text.size()) {
    if (kBlanks.find(text[at]) != std::string_view::npos) {
      ++at;
    } else if (text[at] == '"') {
      // A quote opens quoted text only at the start of a word; inside one, as in key="a b", it is
      // an ordinary character and the blank still splits. An empty pair of quotes gives an empty
      // word that counts.
      const auto close = text.find('"', at + 1);
      if (close == std::string_view::npos) fail("quoted text without its closing quote");
      words_.emplace_back(text.substr(at + 1, close - at - 1));
      at = close + 1;
    } else {
      // The last word has no blank after it, and the search then returns npos.
      const auto end = std::min(text.find_first_of(kBlanks, at), text.size());
      words_.emplace_back(text.substr(at, end - at));
      at = end;
    }
  }
}

const std::string& Source::word(std::size_t i) const {
  if (i >= words_.size()) fail("expected more words on this line");
  return words_[i];
}

int Source::integer(std::size_t i) const {
  const std::string& text = word(i);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the word: "12px" parses as 12 but stops early and fails.
  if (error != std::errc{} || end != text.data() + text.size()) fail("not a whole number: " + text);
  return value;
}

double Source::real(std::size_t i) const {
  std::istringstream in(word(i));
  double value = 0;
  if (!(in >> value) || !in.eof()) fail("not a number: " + word(i));
  return value;
}

Colour Source::colour(std::size_t i) const {
  try {
    return parseColour(word(i));
  } catch (const std::runtime_error& error) {
    // Rethrown through fail to add the file and line.
    fail(error.what());
  }
}

std::map<std::string, std::string> Source::options(std::size_t from) const {
  std::map<std::string, std::string> result;
  for (std::size_t i = from; i < words_.size(); ++i) {
    // Splits at the first '=', so a=b=c gives key "a" and value "b=c". A repeated key keeps its
    // last value.
    const auto equals = words_[i].find('=');
    if (equals == std::string::npos)
      result[words_[i]] = "yes";
    else
      result[words_[i].substr(0, equals)] = words_[i].substr(equals + 1);
  }
  return result;
}

std::string Source::required(const std::map<std::string, std::string>& options,
                             const std::string& key) const {
  const auto found = options.find(key);
  if (found == options.end()) fail("missing " + key + "=");
  return found->second;
}

void Source::fail(const std::string& message) const {
  throw std::runtime_error(path_.string() + ":" + std::to_string(line_) + ": " + message);
}

std::pair<int, int> parseSize(const Source& source, const std::string& text) {
  int width = 0, height = 0;
  char times = 0;
  std::istringstream in(text);
  // Requiring the end of the text refuses leftovers such as "27x19px".
  if (!(in >> width >> times >> height) || times != 'x' || !in.eof() || width <= 0 || height <= 0)
    source.fail("not a size (WIDTHxHEIGHT): " + text);
  return {width, height};
}

}  // namespace makeart
