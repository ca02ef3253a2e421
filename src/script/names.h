#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/runtime.h"

namespace script {

// One part of a dotted name: "Image1(3)" is Image1 at index 3, "Label1" has index -1.
struct NamePart {
  std::string name;
  int index = -1;
};

// Splits "WINDOW.NAME(INDEX).PROPERTY" at its dots; throws ScriptError for a malformed part.
std::vector<NamePart> splitName(std::string_view text);

// The window of a defined name, or nullptr when it does not exist now; throws ScriptError when
// no window has that name. Never creates the window.
forms::Form* windowNamed(const forms::Runtime& runtime, const NamePart& part);

// WINDOW, which must exist: what a person acts on.
forms::Form& loadedWindow(const forms::Runtime& runtime, std::string_view text);
// WINDOW.NAME or WINDOW.NAME(INDEX), whose window must exist.
forms::Control& loadedControl(const forms::Runtime& runtime, std::string_view text);
// The control of PART in the window; throws ScriptError when it has none.
forms::Control& controlOf(const forms::Form& form, const NamePart& part);

}  // namespace script
