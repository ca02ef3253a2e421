#pragma once

#include <string>

#include "program/program.h"

namespace varnelo {

// True for the style values "1", "2" and "3".
bool isFontStyle(const std::string& style);
// The font name of a style value.
std::string fontOfStyle(const std::string& style);

// Stores the style and gives its font to the folder list, the drive list and the status label.
void ApplyFontStyle(Program& program, const std::string& style);
// The part that the settings window applies to the main window: the fonts alone.
void ApplyFontToMainWindow(Program& program, const std::string& style);

}  // namespace varnelo
