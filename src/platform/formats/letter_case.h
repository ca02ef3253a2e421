#pragma once

#include <string>
#include <string_view>

namespace platform {

// TEXT, UTF-8, with every letter that has a capital turned into it, beyond ASCII too
// ("café ñ.ico" gives "CAFÉ Ñ.ICO"). Bytes that are not UTF-8 stay as they are.
std::string upperCase(std::string_view text);

// C in lower case when it is an ASCII capital, whatever the user's language.
constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// TEXT with its ASCII capitals in lower case; every other byte stays as it is.
std::string lowerAscii(std::string text);

}  // namespace platform
