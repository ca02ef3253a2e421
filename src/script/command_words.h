#pragma once

#include <cstddef>
#include <string>

#include "script/script_lexer.h"

namespace script {

// Throws ScriptError unless the line has between LEAST and MOST words after its command.
void requireWords(const ScriptLine& line, std::size_t least, std::size_t most);
// A whole word read as a decimal integer; throws ScriptError otherwise.
int integerWord(const std::string& word);

}  // namespace script
