#pragma once

// What a name in `get` and `expect` reads.

#include <string>
#include <string_view>

#include "program/program.h"

namespace script {

// The printed value of NAME: a program-wide value, WINDOW.PROPERTY or
// WINDOW.NAME(INDEX).PROPERTY. Reading never creates a window: a property of one that does not
// exist reads "(not loaded)". Throws ScriptError for a name that does not exist.
std::string readValue(const varnelo::Program& program, std::string_view name);

}  // namespace script
