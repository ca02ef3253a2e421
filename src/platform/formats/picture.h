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
// unreadable-file icon by "unreadable"). It is WIDTH x HEIGHT logical pixels. It keeps no more
// pixels than it can ever be drawn with:
// - bitmap: the picture at its own size, from its top-left corner: all of it, or, for a picture
//   larger than any control that shows it, only the part that such a control can show;
// - whole: the whole picture in other pixels, when the bitmap does not serve: for an icon the
//   entry chosen for a finer screen's device size; for a picture larger than any control, the
//   picture reduced to the largest size it is drawn stretched, in the finest screen's device
//   pixels. Empty otherwise.
struct Picture {
  Bitmap bitmap;
  std::string source;
  Bitmap whole;
  int width = bitmap.width;
  int height = bitmap.height;

  // True when the bitmap holds only the top-left part of the picture.
  bool cut() const { return bitmap.width < width || bitmap.height < height; }
};
using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace platform
