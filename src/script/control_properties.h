#pragma once

#include <string>
#include <string_view>

#include "forms/control.h"

namespace script {

// True when some kind of control has a property of this name.
bool isControlProperty(std::string_view property);
// The printed value of the control's property; throws ScriptError when its kind has none.
std::string controlProperty(const forms::Control& control, std::string_view property);

}  // namespace script
