#pragma once

#include <cstddef>
#include <string_view>

namespace platform::ini {

// The longest start of S of at most LIMIT bytes that does not end inside a UTF-8 character.
// Bytes that are not well-formed UTF-8 are cut as plain bytes.
std::string_view utf8Prefix(std::string_view s, std::size_t limit);

// Leading blanks, an optional sign, then decimal digits up to the first other character;
// 0 when there are none. Wraps modulo 2^32 the way a 32-bit int accumulator would.
int leadingInt(std::string_view s);

}  // namespace platform::ini
