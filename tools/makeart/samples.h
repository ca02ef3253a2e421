#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "formats.h"

namespace makeart {

struct IconFile {
  std::string name;
  std::vector<IconImage> images;
};

// The sample icons: a description of "picture" blocks, as in pictures.txt, and lines
// "icon FILE PICTURE..." gathering pictures into the images of one file, in that order.
std::vector<IconFile> drawSamples(const std::filesystem::path& artFolder,
                                  const std::filesystem::path& description);

}  // namespace makeart
