/*
 * Turns text drawings into canvases and builds the letter tables used to read them. Palettes,
 * drawings and fonts are walked with Source::next(), which skips blank and comment lines, while
 * pixel blocks go through readRows. Bad input ends in source.fail(), which throws with the line
 * number, so a caller gets a complete result or an exception.
 */
#include "pixelart.h"

#include <string>
#include <vector>

namespace makeart {

Legend loadLegend(const std::filesystem::path& path) {
  Source source(path);
  Legend legend;
  while (source.next()) {
    if (source.word(0).size() != 1 || source.word(0) == ".")
      source.fail("a legend entry starts with one letter other than '.'");
    // A letter listed twice keeps its last colour.
    legend[source.word(0)[0]] = source.colour(1);
  }
  return legend;
}

Canvas readRows(Source& source, const Legend& legend) {
  std::vector<std::string> rows;
  while (true) {
    // nextRaw() rather than next(), because a row starting with '#' is ink and next() would skip
    // it as a comment.
    if (!source.nextRaw()) source.fail("pixel rows without their \"end\"");
    if (source.trimmed() == "end") break;
    rows.emplace_back(source.trimmed());
    // Each row is held to the width of the first, so a blank line inside a block fails too.
    if (rows.back().size() != rows.front().size()) source.fail("rows of different lengths");
  }
  if (rows.empty() || rows.front().empty()) source.fail("no pixels");
  Canvas canvas(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const char letter = rows[y][x];
      if (letter == '.') continue;
      const auto found = legend.find(letter);
      if (found == legend.end()) source.fail(std::string("letter not in the legend: ") + letter);
      canvas.set(static_cast<int>(x), static_cast<int>(y), found->second);
    }
  return canvas;
}

Canvas loadPixelArt(const std::filesystem::path& path, const Legend& shared) {
  Source source(path);
  // A copy, so that letters added or recoloured by one drawing do not leak into others.
  Legend legend = shared;
  while (source.next()) {
    if (source.word(0) == "colour" && source.word(1).size() == 1 && source.word(1) != ".") {
      legend[source.word(1)[0]] = source.colour(2);
    } else if (source.word(0) == "pixels") {
      return readRows(source, legend);
    } else {
      source.fail("expected \"colour <letter> RRGGBB\" or \"pixels\"");
    }
  }
  source.fail("no \"pixels\" block");
}

Font loadFont(const std::filesystem::path& path) {
  Source source(path);
  const Legend ink = {{'#', kBlack}};
  Font font;
  while (source.next()) {
    if (source.word(0) != "glyph" || source.count() != 2) source.fail("expected \"glyph <character>\"");
    const std::string& name = source.word(1);
    if (name != "space" && name.size() != 1) source.fail("a glyph is one character or \"space\"");
    const char character = name == "space" ? ' ' : name[0];
    if (font.contains(character)) source.fail("glyph defined twice: " + name);
    font.emplace(character, readRows(source, ink));
  }
  return font;
}

}  // namespace makeart
