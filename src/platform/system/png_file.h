#pragma once

#include <string>
#include <vector>

#include "platform/formats/picture.h"
#include "platform/formats/result.h"

namespace platform {

// A text chunk of a PNG file: its keyword and its Latin-1 text.
struct PngText {
  std::string keyword;
  std::string text;
};

// Writes BITMAP as a PNG file with an alpha channel to PATH, with TEXTS, in one step: a
// temporary file beside PATH is written whole and then renamed onto it, so that PATH holds its
// old file or the whole new one, never a part. A failure, a lack of memory included, leaves
// PATH as it was and no temporary file.
Result<void> writePngFile(const Bitmap& bitmap, const std::vector<PngText>& texts,
                          const std::string& path);

}  // namespace platform
