#pragma once

#include <string>
#include <string_view>

#include "platform/formats/picture.h"
#include "platform/formats/result.h"

namespace platform {

// Picture loading: ICO, PNG, GIF, BMP and the formats the image reader knows. An icon file shows the
// entry chosen for 32 x 32 pixels, drawn at that size; on a screen with more device pixels to a
// logical pixel the picture also holds, as its whole, the entry chosen for the device size
// (64 x 64 at twice), when that one is larger. A picture larger than any control that shows it
// is kept as Picture describes. Any failure, a lack of memory included, is a failed load.
class Pictures {
 public:
  virtual ~Pictures() = default;
  // The picture in the file at PATH, never null; or why it cannot be read or decoded.
  virtual Result<PicturePtr> load(const std::string& path) = 0;
  // The picture in BYTES held in memory, known by SOURCE.
  virtual Result<PicturePtr> decode(std::string_view bytes, const std::string& source) = 0;
};

}  // namespace platform
