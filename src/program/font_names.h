#pragma once

#include <array>
#include <string>
#include <string_view>

#include "forms/font_faces.h"

namespace varnelo {

// The fonts that the windows name: the Gothic of the layouts and the three font styles, and
// the two others that the styles offer.
inline constexpr std::string_view kGothicFont = "ＭＳ ゴシック";
inline constexpr std::string_view kSystemFont = "System";
inline constexpr std::string_view kTerminalFont = "Terminal";

// The three as the windows' runtime is told of them: the System font of the original desktop is
// always bold.
inline forms::FontFaces windowFontFaces() {
  return {{std::string(kGothicFont)},
          {std::string(kSystemFont), true},
          {std::string(kTerminalFont)}};
}

// A font style as the settings keep it, and the font it gives.
struct FontStyle {
  std::string_view code;
  std::string_view font;
};
// The font styles in the order of the settings window's options; the first is the default.
inline constexpr std::array<FontStyle, 3> kFontStyles = {{
    {"1", kGothicFont},
    {"2", kSystemFont},
    {"3", kTerminalFont},
}};
inline constexpr std::string_view kDefaultFontStyle = kFontStyles[0].code;

}  // namespace varnelo
