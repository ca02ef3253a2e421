#pragma once

#include <string_view>

namespace forms {

// The bytes of a picture that comes with the windows (a BMP or ICO file made by the build
// from the artwork sources), by its name; empty when there is none of that name.
std::string_view bundledFile(std::string_view name);

}  // namespace forms
