#pragma once

// The script's commands by name, and what they check of their words.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "script/script_lines.h"
#include "script/session.h"

namespace script {

using Command = void (*)(RunContext&, const ScriptLine&);
using CommandTable = std::map<std::string_view, Command>;

// The commands of each kind: setting up and starting, acting as the user, looking.
CommandTable setupCommands();
CommandTable actionCommands();
CommandTable lookCommands();

// The command of that name, or nullptr.
Command commandNamed(std::string_view name);

// Throws ScriptError unless the line has between LEAST and MOST words after its command.
void requireWords(const ScriptLine& line, std::size_t least, std::size_t most);
// A whole word read as a decimal integer; throws ScriptError otherwise.
int integerWord(const std::string& word);

}  // namespace script
