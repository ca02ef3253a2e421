#pragma once

#include <string>
#include <string_view>

#include "forms/form.h"

namespace script {

// True when a window has a property of this name (Loaded and Active included).
bool isWindowProperty(std::string_view property);
// The printed value of an existing window's property.
std::string windowProperty(const forms::Form& form, std::string_view property);

}  // namespace script
