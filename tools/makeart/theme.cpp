/*
 * Makes the theme's icons by scaling up pictures drawn earlier. One Artist draws pictures.txt
 * first and then the blocks of the description, so theme lines can name pictures from both. Each
 * size may occur once.
 */
#include "theme.h"

#include <set>
#include <string>

#include "pictures.h"
#include "source.h"

namespace makeart {
namespace {

// theme SIZE PICTURE
ThemeIcon themeIcon(const Source& source, const Artist& artist) {
  if (source.count() != 3) source.fail("a theme line names a size and a picture");
  const int size = source.integer(1);
  const Picture* picture = artist.find(source.word(2));
  if (!picture) source.fail("no picture drawn before by the name " + source.word(2));
  // Sizes are compared after reducing: a canvas 64 wide with a detail of 4 counts as 16.
  const RgbaImage drawn = reduce(picture->canvas, picture->detail);
  if (drawn.width != drawn.height) source.fail("theme icons are square");
  // Whole factors keep the pixels even: a drawing 16 wide can fill 48, three times over, but not
  // 40.
  if (size <= 0 || size % drawn.width != 0)
    source.fail(std::to_string(size) + " is not a whole multiple of " +
                std::to_string(drawn.width));
  return {size, enlarge(drawn, size / drawn.width)};
}

}  // namespace

std::vector<ThemeIcon> drawThemeIcons(const std::filesystem::path& artFolder,
                                      const std::filesystem::path& description) {
  Artist artist(artFolder);
  drawDescription(artist, artFolder / "pictures.txt");
  Source source(description);
  std::vector<ThemeIcon> icons;
  std::set<int> sizes;
  while (source.next()) {
    if (artist.draw(source)) continue;
    if (source.word(0) != "theme") source.fail("expected \"picture\" or \"theme\"");
    icons.push_back(themeIcon(source, artist));
    if (!sizes.insert(icons.back().size).second) source.fail("two icons of the same size");
  }
  return icons;
}

}  // namespace makeart
