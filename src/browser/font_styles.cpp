/*
 * Turns a style value, kept as text, into a font name and gives that font to the main window's
 * lists and status label.
 */
#include "browser/font_styles.h"

#include "program/font_names.h"

namespace varnelo {

bool isFontStyle(const std::string& style) {
  return style == "1" || style == "2" || style == "3";
}

std::string fontOfStyle(const std::string& style) {
  if (style == "2") return std::string(kSystemFont);
  if (style == "3") return std::string(kTerminalFont);
  // Style "1" ends here, and so does a value that isFontStyle refuses, the empty one included.
  return std::string(kGothicFont);
}

void ApplyFontStyle(Program& program, const std::string& style) {
  program.FontName = style;
  ApplyFontToMainWindow(program, style);
}

void ApplyFontToMainWindow(Program& program, const std::string& style) {
  MainWindow& main = program.ZodiViva();
  std::string font = fontOfStyle(style);
  main.Dir1.setFontName(font);
  main.Drive1.setFontName(font);
  main.Label1.setFontName(font);
  main.Drive1.refresh();
}

}  // namespace varnelo
