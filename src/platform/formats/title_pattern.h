#pragma once

#include <string>

namespace platform {

// An extended regular expression for finding the windows titled TITLE: anchored, with every
// character that has a meaning in a pattern escaped. The window search reads titles in the C
// locale, which garbles characters beyond ASCII, so each run of them matches anything there;
// the caller compares the titles found with TITLE itself.
std::string titleSearchPattern(const std::string& title);

}  // namespace platform
