#pragma once

#include <string>
#include <string_view>

namespace platform {

// TEXT, UTF-8, with every letter that has a capital turned into it, beyond ASCII too
// ("café ñ.ico" gives "CAFÉ Ñ.ICO"). Bytes that are not UTF-8 stay as they are.
std::string upperCase(std::string_view text);

}  // namespace platform
