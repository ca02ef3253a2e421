#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Decoded pixels, 32-bit ARGB, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

// A bitmap that may be made only when it is first read: the whole of a large picture costs the
// reading of all its rows, which only a control that draws it stretched needs. Made once; empty
// when it could not be made.
class LaterBitmap {
 public:
  LaterBitmap() = default;
  LaterBitmap(Bitmap ready) : bitmap_(std::move(ready)) {}
  explicit LaterBitmap(std::function<Bitmap()> make) : make_(std::move(make)) {}

  const Bitmap& operator*() const {
    if (make_) bitmap_ = std::exchange(make_, nullptr)();
    return bitmap_;
  }
  const Bitmap* operator->() const { return &**this; }
  // True once the bitmap is there, made or given.
  bool made() const { return !make_; }

 private:
  mutable std::function<Bitmap()> make_;
  mutable Bitmap bitmap_;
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
//   pixels, which a picture loaded from a file reads from it again when it is first drawn so.
//   Empty otherwise.
struct Picture {
  Bitmap bitmap;
  std::string source;
  LaterBitmap whole;
  int width = bitmap.width;
  int height = bitmap.height;

  // True when the bitmap holds only the top-left part of the picture.
  bool cut() const { return bitmap.width < width || bitmap.height < height; }
};
using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace platform
