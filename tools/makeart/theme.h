#pragma once

#include <filesystem>
#include <vector>

#include "rgba.h"

namespace makeart {

// One size of the program icon in the desktop's icon theme.
struct ThemeIcon {
  int size = 0;
  RgbaImage image;  // size x size
};

// The icon theme's sizes: a description of "picture" blocks, as in pictures.txt, whose
// pictures and those of pictures.txt are named by lines "theme SIZE PICTURE"; each picture is
// enlarged by a whole factor to SIZE x SIZE.
std::vector<ThemeIcon> drawThemeIcons(const std::filesystem::path& artFolder,
                                      const std::filesystem::path& description);

}  // namespace makeart
