/*
 * Turns incoming rows into a top-left bitmap and, for a picture larger than that, block means of
 * the whole. The constructor settles which of the two are filled; an empty sums_ afterwards means
 * that nothing is being reduced. Rows given to add close a row of blocks as soon as its last row
 * is in, while addSpaced needs an object built for any order, whose sums stay open until take.
 */
#include "platform/formats/picture_rows.h"

#include <algorithm>

namespace platform {

namespace {

int ceilDiv(int value, int by) { return (value + by - 1) / by; }

std::size_t area(const Bitmap& bitmap) {
  return static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height);
}

}  // namespace

// Each axis gets the smallest whole step that fits: 1000 x 300 with a device side of 400 gives
// steps 3 and 1, so 334 x 300.
ReducedSize reducedSize(int width, int height, DrawnSide largest) {
  const int device = std::max(largest.logical, largest.device);
  const int stepX = ceilDiv(width, device);
  const int stepY = ceilDiv(height, device);
  return {stepX, stepY, ceilDiv(width, stepX), ceilDiv(height, stepY)};
}

PictureRows::PictureRows(int width, int height, DrawnSide largest, Keep keep, Order order)
    : width_(width), height_(height), keep_(keep), order_(order) {
  bitmap_.width = std::min(width, largest.logical);
  bitmap_.height = std::min(height, largest.logical);
  if (keep != Keep::Whole) {
    // Rows in any order are written in place; rows from the top are appended.
    if (order == Order::AnyOrder) {
      bitmap_.argb.resize(area(bitmap_));
    } else {
      bitmap_.argb.reserve(area(bitmap_));
    }
  }
  if (keep == Keep::Bitmap || (bitmap_.width == width && bitmap_.height == height)) return;
  const ReducedSize reduced = reducedSize(width, height, largest);
  stepX_ = reduced.stepX;
  stepY_ = reduced.stepY;
  whole_.width = reduced.width;
  whole_.height = reduced.height;
  whole_.argb.reserve(area(whole_));
  sums_.resize(order == Order::AnyOrder ? area(whole_) : static_cast<std::size_t>(whole_.width));
}

int PictureRows::rowsNeeded() const { return keep_ == Keep::Bitmap ? bitmap_.height : height_; }

void PictureRows::add(const std::uint32_t* row) {
  if (row_ < bitmap_.height && keep_ != Keep::Whole) {
    bitmap_.argb.insert(bitmap_.argb.end(), row, row + bitmap_.width);
  }
  if (!sums_.empty()) {
    addToSums(sums_.data(), 0, 1, row, width_);
    // The last row of blocks may be short, so the final row closes it too.
    if ((row_ + 1) % stepY_ == 0 || row_ + 1 == height_) flushSums();
  }
  ++row_;
}

// Leaves row_ alone, so complete() tells nothing about pixels added here.
void PictureRows::addSpaced(int y, int first, int step, const std::uint32_t* pixels, int count) {
  if (y < bitmap_.height && keep_ != Keep::Whole) {
    std::uint32_t* row = bitmap_.argb.data() + static_cast<std::size_t>(y) * bitmap_.width;
    for (int i = 0, x = first; i < count && x < bitmap_.width; ++i, x += step) row[x] = pixels[i];
  }
  if (!sums_.empty()) {
    addToSums(sums_.data() + static_cast<std::size_t>(y / stepY_) * whole_.width, first, step,
              pixels, count);
  }
}

bool PictureRows::complete() const { return row_ >= rowsNeeded(); }

void PictureRows::addToSums(Sum* row, int first, int step, const std::uint32_t* pixels,
                            int count) {
  // Block by block, each block's pixels in one run: a division for a block, none for a pixel.
  int i = 0;
  for (int column = first / stepX_; i < count; ++column) {
    // The first index past this block: with first 1, step 2 and blocks of 3, the ends are 1, 3 and
    // 4, for columns 1, then 3 and 5, then 7.
    const int pastBlock = std::min(count, ((column + 1) * stepX_ - first + step - 1) / step);
    Sum& sum = row[column];
    for (; i < pastBlock; ++i) {
      const std::uint32_t pixel = pixels[i];
      const std::uint32_t alpha = pixel >> 24;
      sum.alpha += alpha;
      sum.red += alpha * (pixel >> 16 & 0xFF);
      sum.green += alpha * (pixel >> 8 & 0xFF);
      sum.blue += alpha * (pixel & 0xFF);
      ++sum.pixels;
    }
  }
}

void PictureRows::flushSums() {
  for (Sum& sum : sums_) {
    // Weighting by alpha keeps clear pixels from tinting the mean: opaque red beside a clear pixel
    // gives alpha 128, and red stays 255.
    const auto colour = [&sum](std::uint64_t weighted) {
      return sum.alpha == 0 ? 0 : static_cast<std::uint32_t>((weighted + sum.alpha / 2) / sum.alpha);
    };
    // A block no pixel reached (an image cut short in its passes) stays clear.
    const auto alpha =
        sum.pixels == 0 ? 0 : static_cast<std::uint32_t>((sum.alpha + sum.pixels / 2) / sum.pixels);
    whole_.argb.push_back(alpha << 24 | colour(sum.red) << 16 | colour(sum.green) << 8 |
                          colour(sum.blue));
    sum = Sum{};
  }
}

Picture PictureRows::take(std::string source) {
  // For rows from the top, add has flushed already; doing it again would append an extra row.
  if (order_ == Order::AnyOrder && !sums_.empty()) flushSums();
  return Picture{std::move(bitmap_), std::move(source), std::move(whole_), width_, height_};
}

}  // namespace platform
