#pragma once

#include <filesystem>
#include <map>

#include "canvas.h"
#include "source.h"

namespace makeart {

// Letters of the pixel art and their colours; '.' is always transparent.
using Legend = std::map<char, Colour>;

// palette.txt: lines of "letter RRGGBB description".
Legend loadLegend(const std::filesystem::path& path);

// A drawing: optional "colour <letter> RRGGBB" lines adding to the shared legend, then
// "pixels", one row of letters a line, and "end".
Canvas loadPixelArt(const std::filesystem::path& path, const Legend& shared);

// The rows of a block up to its "end" line, each letter looked up in the legend.
Canvas readRows(Source& source, const Legend& legend);

// Glyphs of the pixel font, '#' for ink; the top rows line up, lower rows hang below.
using Font = std::map<char, Canvas>;

// font.txt: "glyph <character>" (or "glyph space"), rows of '#' and '.', "end".
Font loadFont(const std::filesystem::path& path);

}  // namespace makeart
