#pragma once

#include <map>
#include <string_view>

#include "script/run_context.h"
#include "script/script_lexer.h"

namespace script {

using Command = void (*)(RunContext&, const ScriptLine&);
using CommandTable = std::map<std::string_view, Command>;

// The commands of each kind: setting up and starting, acting as the user, looking.
CommandTable setupCommands();
CommandTable actionCommands();
CommandTable lookCommands();

// The command of that name, or nullptr.
Command commandNamed(std::string_view name);

}  // namespace script
