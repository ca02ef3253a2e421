/*
 * Builds the pattern in one pass over the title's bytes, between a leading ^ and a closing $.
 */
#include "platform/formats/title_pattern.h"

#include <string_view>

namespace platform {

std::string titleSearchPattern(const std::string& title) {
  constexpr std::string_view kSpecial = "\\.[]()*+?{}|^$";
  std::string pattern = "^";
  for (std::size_t i = 0; i < title.size(); ++i) {
    const unsigned char c = title[i];
    if (c >= 0x80) {
      // Only a run's first byte adds .*, so the four bytes of "aéb" give ^a.*b$.
      if (i == 0 || static_cast<unsigned char>(title[i - 1]) < 0x80) pattern += ".*";
      continue;
    }
    if (kSpecial.find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern + "$";
}

}  // namespace platform
