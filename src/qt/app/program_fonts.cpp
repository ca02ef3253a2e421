#include "qt/app/program_fonts.h"

#include "program/font_names.h"

namespace qt {

std::vector<NamedFont> programFonts() {
  // The System font of the original desktop is always bold.
  return {
      {std::string(varnelo::kGothicFont), {"IPAGothic", "IPAゴシック", "Droid Sans Fallback"}},
      {std::string(varnelo::kSystemFont), {"DejaVu Sans", "Nimbus Sans"}, true},
      {std::string(varnelo::kTerminalFont), {"DejaVu Sans Mono", "Noto Mono", "Nimbus Mono PS"}},
  };
}

}  // namespace qt
