#include "platform/formats/profile_value.h"

#include <cstdint>

namespace platform::ini {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// How many bytes the character led by C takes; 0 when C leads none.
std::size_t sequenceLength(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::string_view utf8Prefix(std::string_view s, std::size_t limit) {
  if (limit >= s.size()) return s;
  std::size_t lead = limit;
  while (lead > 0 && limit - lead < 3 && isContinuation(static_cast<unsigned char>(s[lead])))
    --lead;
  const bool splits =
      lead < limit && sequenceLength(static_cast<unsigned char>(s[lead])) > limit - lead;
  return s.substr(0, splits ? lead : limit);
}

int leadingInt(std::string_view s) {
  std::size_t i = s.find_first_not_of(" \t");
  if (i == std::string_view::npos) return 0;
  const bool negative = s[i] == '-';
  if (s[i] == '-' || s[i] == '+') ++i;
  // Unsigned arithmetic wraps where signed overflow would be undefined.
  std::uint32_t total = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
    total = total * 10u + static_cast<std::uint32_t>(s[i] - '0');
  if (negative) total = 0u - total;
  return static_cast<std::int32_t>(total);
}

}  // namespace platform::ini
