#pragma once

// What the runner writes: its lines, and values and event texts as it prints them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "forms/types.h"

namespace script {

// Writes one line to standard output and flushes it at once, so that what the runner prints
// stays in order with what the program and the services print.
void printLine(std::string_view line);

// How the runner prints values and event texts.
std::string formatBool(bool value);
// "&H" and eight upper-case hex digits.
std::string formatColour(forms::Colour colour);
// "(none)", or where the picture came from.
std::string formatPicture(const forms::PicturePtr& picture);
// "(unset)" for a position that was never set.
std::string formatPosition(const std::optional<std::int32_t>& position);
// TEXT in double quotes, with \" for a quote and \\ for a backslash.
std::string quotedText(std::string_view text);

}  // namespace script
