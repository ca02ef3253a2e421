#pragma once

#include <cstddef>
#include <string_view>

namespace platform::ini {

// Where a key stands, or would go, in the text of a settings file. Offsets index the text.
struct Location {
  bool sectionFound = false;
  bool keyFound = false;
  // The found key's line, without its line end.
  std::size_t keyBegin = 0;
  std::size_t keyEnd = 0;
  std::string_view keyName;  // as the file spells it
  std::string_view value;    // blanks and enclosing quotes dropped
  // Where a missing key of a found section goes: just past its last key line, or its header.
  std::size_t insertAt = 0;
  bool insertNeedsLineEnd = false;  // the line before insertAt is the file's last and unended
};

// Finds the first key of that name in the first section of that name, in one pass.
Location locate(std::string_view text, std::string_view section, std::string_view key);

// How the file's first line ends (LF, CRLF or a lone CR); "\n" when it has no line end.
std::string_view lineEndStyle(std::string_view text);

}  // namespace platform::ini
