#pragma once

#include <string>
#include <string_view>

namespace platform::ini {

// TEXT with the key set to VALUE: replaced in place, added at the end of its section, or added
// in a new section at the end of the file. Every other byte stays as it was.
std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

}  // namespace platform::ini
