#pragma once

#include <string>
#include <string_view>

namespace platform {

// Letter case that does not depend on the user's language: the same under every locale.

// TEXT, UTF-8, with every letter that has a capital turned into it, beyond ASCII too
// ("café ñ.ico" gives "CAFÉ Ñ.ICO"), by Unicode's rules whatever the user's language ("i"
// gives "I" under a Turkish locale too). Bytes that are not UTF-8 stay as they are.
std::string upperCase(std::string_view text);

// C in lower case when it is an ASCII capital, whatever the user's language.
constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// TEXT with its ASCII capitals in lower case; every other byte stays as it is.
std::string lowerAscii(std::string text);

// True when A and B are equal but for the case of ASCII letters.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);
// Orders A and B by their bytes with ASCII letters folded to small ones.
bool lessIgnoringAsciiCase(std::string_view a, std::string_view b);
// True when NAME matches the shell wildcard PATTERN ("*.ico") byte by byte, with ASCII letters
// folded: "A.ICO" matches, "F.İCO" does not.
bool matchesIgnoringAsciiCase(const std::string& pattern, const std::string& name);

}  // namespace platform
