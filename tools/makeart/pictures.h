#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"

namespace makeart {

struct Picture {
  std::string name;
  Canvas canvas;
  int bits = 4;
  bool icon = false;  // an ICO rather than a BMP
};

// Draws every picture that pictures.txt in the artwork folder describes.
std::vector<Picture> drawPictures(const std::filesystem::path& artFolder);

std::string fileName(const Picture& picture);
std::string encode(const Picture& picture);

}  // namespace makeart
