#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/formats/picture.h"

namespace platform {

// The largest side a picture is ever drawn at: in logical pixels, and in device pixels on the
// finest screen.
struct DrawnSide {
  int logical = 0;
  int device = 0;
};

// The size of the whole of a WIDTH x HEIGHT picture that is larger than LARGEST: reduced by
// whole steps to fit the largest drawn side in device pixels.
struct ReducedSize {
  int stepX = 1, stepY = 1;
  int width = 0, height = 0;
};
ReducedSize reducedSize(int width, int height, DrawnSide largest);

// What of a picture is kept: what it is drawn with at its own size and stretched, or one of the
// two, each of which can be read on its own.
enum class Keep { Both, Bitmap, Whole };

// How rows come: each whole row in turn from the top, or, as an interlaced image's passes bring
// them, any row's pixels in any order, every so many along the row.
enum class Order { FromTop, AnyOrder };

// Builds a picture from its rows, top row first, keeping only what it can be drawn with: all
// of it when it fits within the largest drawn side, else its top-left part at its own size and
// the whole picture reduced by whole steps to fit the largest drawn side in device pixels
// (each pixel of it the mean of a block, weighted by alpha). Its memory is taken at once, so a
// failure to get it (std::bad_alloc) comes before the first row. Taken in any order, the whole
// is summed for all its rows at once until it is taken.
class PictureRows {
 public:
  PictureRows(int width, int height, DrawnSide largest, Keep keep = Keep::Both,
              Order order = Order::FromTop);

  int width() const { return width_; }
  int height() const { return height_; }
  // How many rows from the top what is kept needs: the bitmap alone only those of its part.
  int rowsNeeded() const;
  // Adds the next row from the top: width() pixels of ARGB.
  void add(const std::uint32_t* row);
  // Adds, in any order, COUNT pixels of row Y, at columns FIRST, FIRST + STEP and so on.
  void addSpaced(int y, int first, int step, const std::uint32_t* pixels, int count);
  // True once every row that what is kept needs has been added from the top.
  bool complete() const;
  // The picture, once complete; without the bitmap's pixels when only the whole is kept.
  Picture take(std::string source);

 private:
  struct Sum {
    std::uint64_t alpha = 0, red = 0, green = 0, blue = 0;
    std::uint32_t pixels = 0;
  };
  void addToSums(Sum* row, int first, int step, const std::uint32_t* pixels, int count);
  void flushSums();

  int width_;
  int height_;
  Keep keep_;
  Order order_;
  int row_ = 0;
  Bitmap bitmap_;
  Bitmap whole_;
  int stepX_ = 1;
  int stepY_ = 1;
  // One for each pixel of a row of the whole (of every row, in any order), while it is reduced.
  std::vector<Sum> sums_;
};

}  // namespace platform
