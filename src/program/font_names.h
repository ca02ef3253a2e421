#pragma once

#include <array>
#include <string_view>

namespace varnelo {

// The fonts that the windows name: the Gothic of the layouts and the three font styles, and
// the two others that the styles offer.
inline constexpr std::string_view kGothicFont = "ＭＳ ゴシック";
inline constexpr std::string_view kSystemFont = "System";
inline constexpr std::string_view kTerminalFont = "Terminal";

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
