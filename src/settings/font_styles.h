#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "program/program.h"

namespace varnelo {

// The place of STYLE among kFontStyles; none when it is no font style.
std::optional<std::size_t> fontStyleIndex(std::string_view style);
// True for the style values of kFontStyles.
bool isFontStyle(const std::string& style);
// The font name of a style value; the default style's for any other value.
std::string fontOfStyle(const std::string& style);

// Stores the style and gives its font to the folder list, the drive list and the status label.
void ApplyFontStyle(Program& program, const std::string& style);
// The part that the settings window applies to the main window: the fonts alone.
void applyFontToMainWindow(Program& program, const std::string& style);

}  // namespace varnelo
