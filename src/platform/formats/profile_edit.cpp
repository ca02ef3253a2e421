/*
 * Builds the new text of a settings file from the offsets that locate finds, copying the bytes
 * around the change into a fresh string.
 */
#include "platform/formats/profile_edit.h"

#include "platform/formats/profile_scan.h"

namespace platform::ini {
namespace {

bool endsWithLineEnd(std::string_view text) { return text.ends_with('\n') || text.ends_with('\r'); }

}  // namespace

std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value) {
  const std::string_view lineEnd = lineEndStyle(text);
  const Location at = locate(text, section, key);
  std::string out;
  out.reserve(text.size() + section.size() + key.size() + value.size() + 8);
  if (at.keyFound) {
    out.append(text.substr(0, at.keyBegin));
    // The key keeps the file's own spelling, but blanks and quotes go: "  Size = 3" set to 4
    // becomes "Size=4".
    out.append(at.keyName).append("=").append(value);
    out.append(text.substr(at.keyEnd));
  } else if (at.sectionFound) {
    // The new key goes right after the section's last key, or its header, so comments and blank
    // lines below stay below.
    out.append(text.substr(0, at.insertAt));
    if (at.insertNeedsLineEnd) out.append(lineEnd);
    out.append(key).append("=").append(value).append(lineEnd);
    out.append(text.substr(at.insertAt));
  } else {
    out.append(text);
    if (!text.empty() && !endsWithLineEnd(text)) out.append(lineEnd);
    out.append("[").append(section).append("]").append(lineEnd);
    out.append(key).append("=").append(value).append(lineEnd);
  }
  return out;
}

}  // namespace platform::ini
