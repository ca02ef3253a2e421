#pragma once

#include <string>
#include <string_view>

namespace platform {

// The characters of TEXT, UTF-8, one code point each; a byte that starts no well-formed
// character (an overlong form, a surrogate, a cut sequence) stands for U+FFFD, since the text is
// typed whatever it holds and the file system keeps such names.
std::u32string typedCharacters(std::string_view text);

// CHARACTERS as UTF-8.
std::string utf8Of(std::u32string_view characters);

// The X keysym that stands for CHARACTER: Latin-1 has its own, every other character its
// Unicode keysym.
unsigned long keysymOf(char32_t character);

}  // namespace platform
