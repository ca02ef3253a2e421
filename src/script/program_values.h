#pragma once

#include <string>

#include "script/names.h"
#include "program/program.h"

namespace script {

// The printed value of a program-wide value such as IconCount or IconFiles(3); throws
// ScriptError for a name the program does not have.
std::string programValue(const varnelo::Program& program, const NamePart& name);

}  // namespace script
