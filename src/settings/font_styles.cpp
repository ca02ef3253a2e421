/*
 * Looks up style codes in kFontStyles and gives the matching font to three controls of the main
 * window.
 */
#include "settings/font_styles.h"

#include "program/font_names.h"

namespace varnelo {

std::optional<std::size_t> fontStyleIndex(std::string_view style) {
  for (std::size_t index = 0; index < kFontStyles.size(); ++index) {
    if (kFontStyles[index].code == style) return index;
  }
  return std::nullopt;
}

bool isFontStyle(const std::string& style) { return fontStyleIndex(style).has_value(); }

std::string fontOfStyle(const std::string& style) {
  // An unknown style falls back to index 0, so the first entry of kFontStyles is the default and
  // the table must not be empty.
  return std::string(kFontStyles[fontStyleIndex(style).value_or(0)].font);
}

void ApplyFontStyle(Program& program, const std::string& style) {
  // Keeps the style code, not the font's name, and stores an unknown code unchanged.
  program.FontName = style;
  applyFontToMainWindow(program, style);
}

void applyFontToMainWindow(Program& program, const std::string& style) {
  MainWindow& main = program.ZodiViva();
  std::string font = fontOfStyle(style);
  main.Dir1.setFontName(font);
  main.Drive1.setFontName(font);
  main.Label1.setFontName(font);
  main.Drive1.refresh();
}

}  // namespace varnelo
