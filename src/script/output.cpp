/*
 * Turns values into the text the runner prints and writes whole lines to standard output.
 */
#include "script/output.h"

#include <cstdio>

namespace script {

void printLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::string formatBool(bool value) { return value ? "True" : "False"; }

std::string formatColour(forms::Colour colour) {
  // Sixteen bytes are enough for "&H", eight digits and the closing null; 255 becomes
  // "&H000000FF".
  char text[16];
  std::snprintf(text, sizeof text, "&H%08X", static_cast<unsigned>(colour));
  return text;
}

std::string formatPicture(const forms::PicturePtr& picture) {
  return picture ? picture->source : "(none)";
}

std::string formatPosition(const std::optional<std::int32_t>& position) {
  return position ? std::to_string(*position) : "(unset)";
}

std::string quotedText(std::string_view text) {
  std::string result = "\"";
  for (char c : text) {
    // These are the two escapes readQuoted undoes, so splitWords reads the result back as one
    // word. Other characters, line breaks included, pass unchanged.
    if (c == '"' || c == '\\') result += '\\';
    result += c;
  }
  return result + '"';
}

}  // namespace script
