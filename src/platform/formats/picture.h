#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Decoded pixels, 32-bit ARGB, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

// A picture remembers where it came from: the path of its file, or the name its bytes were
// decoded under (the windows' own pictures go by the name of the control that holds them, the
// unreadable-file icon by "unreadable"). Its bitmap has the picture's size in logical pixels; a
// screen with more device pixels draws the finer bitmap when there is one (an icon file's entry
// chosen for the device size).
struct Picture {
  Bitmap bitmap;
  std::string source;
  Bitmap finer;  // empty when the picture has nothing finer than its bitmap
};
using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace platform
