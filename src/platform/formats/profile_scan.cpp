#include "platform/formats/profile_scan.h"

#include <algorithm>
#include <optional>

#include "platform/formats/letter_case.h"

namespace platform::ini {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line: its text is [begin, end), its line end (LF, CRLF, lone CR or none) [end, next).
struct Line {
  std::size_t begin;
  std::size_t end;
  std::size_t next;
};

// Cuts text into lines. It remembers where the next LF and the next CR are, so each byte is
// searched once even in a file of lone CRs, where looking for an LF per line would go quadratic.
class Lines {
 public:
  Lines(std::string_view text, std::size_t pos)
      : text_(text), pos_(pos), nextLf_(find('\n')), nextCr_(find('\r')) {}

  bool next(Line& line) {
    if (pos_ >= text_.size()) return false;
    if (nextLf_ < pos_) nextLf_ = find('\n');
    if (nextCr_ < pos_) nextCr_ = find('\r');
    const std::size_t end = std::min(nextLf_, nextCr_);
    // A CR is the end of a CRLF only when an LF really follows it: at the end of the text
    // nextLf_ is the text's size too, and a last lone CR would swallow a byte past the end.
    const bool crlf = end == nextCr_ && end + 1 == nextLf_ && nextLf_ < text_.size();
    const std::size_t next = end == text_.size() ? end : end + (crlf ? 2 : 1);
    line = {pos_, end, next};
    pos_ = next;
    return true;
  }

 private:
  std::size_t find(char c) const {
    return std::min(text_.find(c, pos_), text_.size());
  }

  std::string_view text_;
  std::size_t pos_;
  // Positions of the next LF and CR at or after pos_; text_.size() when there is none.
  std::size_t nextLf_;
  std::size_t nextCr_;
};

std::size_t bodyStart(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

std::string_view trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A pair of double or of single quotes around the value is dropped.
std::string_view unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                      (value.front() == '"' || value.front() == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// What one line is. A '[' that never closes makes no header; such a line may still be a key.
struct LineKind {
  enum { Other, Header, Key } kind = Other;
  std::string_view name;  // the section's or the key's, blanks dropped
  std::string_view rest;  // for a key, all after the first '='
};

LineKind kindOf(std::string_view line) {
  const std::string_view t = trim(line);
  if (t.starts_with(';')) return {};
  if (t.starts_with('[')) {
    const std::size_t close = t.find(']');
    if (close != std::string_view::npos)
      return {LineKind::Header, trim(t.substr(1, close - 1)), {}};
  }
  const std::size_t equals = t.find('=');
  if (equals == std::string_view::npos) return {};
  return {LineKind::Key, trim(t.substr(0, equals)), t.substr(equals + 1)};
}

}  // namespace

Location locate(std::string_view text, std::string_view section, std::string_view key) {
  Location found;
  auto insertAfter = [&](const Line& line) {
    found.insertAt = line.next;
    found.insertNeedsLineEnd = line.next == line.end;
  };
  Lines lines(text, bodyStart(text));
  for (Line line; lines.next(line);) {
    const LineKind is = kindOf(text.substr(line.begin, line.end - line.begin));
    if (is.kind == LineKind::Header) {
      if (found.sectionFound) break;  // only the first section of the name counts
      if (equalIgnoringAsciiCase(is.name, section)) {
        found.sectionFound = true;
        insertAfter(line);
      }
      continue;
    }
    if (!found.sectionFound || is.kind != LineKind::Key) continue;
    if (equalIgnoringAsciiCase(is.name, key)) {
      found.keyFound = true;
      found.keyBegin = line.begin;
      found.keyEnd = line.end;
      found.keyName = is.name;
      found.value = unquoted(trim(is.rest));
      break;
    }
    insertAfter(line);
  }
  return found;
}

std::string_view lineEndStyle(std::string_view text) {
  Line first;
  if (!Lines(text, bodyStart(text)).next(first) || first.next == first.end) return "\n";
  return text.substr(first.end, first.next - first.end);
}

}  // namespace platform::ini
