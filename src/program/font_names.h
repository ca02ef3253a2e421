#pragma once

#include <string_view>

namespace varnelo {

// The fonts that the windows name: the Gothic of the layouts and the three font styles, and
// the two others that the styles offer.
inline constexpr std::string_view kGothicFont = "ＭＳ ゴシック";
inline constexpr std::string_view kSystemFont = "System";
inline constexpr std::string_view kTerminalFont = "Terminal";

}  // namespace varnelo
