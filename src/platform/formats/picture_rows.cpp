/*
 * Takes a picture one row at a time and fills up to two results: its top-left part, copied as it
 * is, and a reduced whole, averaged over blocks. The constructor leaves sums_ empty when nothing
 * is to be reduced, and add goes by that. Otherwise each row goes into sums_, which flushSums
 * turns into one output row when a block of rows ends.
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

// Each axis has its own step: 1000 x 300 for a device side of 256 gives steps 4 and 2, so 250 x
// 150.
ReducedSize reducedSize(int width, int height, DrawnSide largest) {
  const int device = std::max(largest.logical, largest.device);
  const int stepX = ceilDiv(width, device);
  const int stepY = ceilDiv(height, device);
  return {stepX, stepY, ceilDiv(width, stepX), ceilDiv(height, stepY)};
}

PictureRows::PictureRows(int width, int height, DrawnSide largest, Keep keep)
    : width_(width), height_(height), keep_(keep) {
  bitmap_.width = std::min(width, largest.logical);
  bitmap_.height = std::min(height, largest.logical);
  if (keep != Keep::whole) bitmap_.argb.reserve(area(bitmap_));
  if (keep == Keep::bitmap || (bitmap_.width == width && bitmap_.height == height)) return;
  const ReducedSize reduced = reducedSize(width, height, largest);
  stepX_ = reduced.stepX;
  stepY_ = reduced.stepY;
  whole_.width = reduced.width;
  whole_.height = reduced.height;
  whole_.argb.reserve(area(whole_));
  sums_.resize(static_cast<std::size_t>(whole_.width));
}

void PictureRows::add(const std::uint32_t* row) {
  if (row_ < bitmap_.height && keep_ != Keep::whole) {
    bitmap_.argb.insert(bitmap_.argb.end(), row, row + bitmap_.width);
  }
  if (!sums_.empty()) {
    addToSums(row);
    // The last block may have fewer rows than stepY_, so the last row flushes too.
    if ((row_ + 1) % stepY_ == 0 || row_ + 1 == height_) flushSums();
  }
  ++row_;
}

bool PictureRows::complete() const {
  return row_ >= (keep_ == Keep::bitmap ? bitmap_.height : height_);
}

void PictureRows::addToSums(const std::uint32_t* row) {
  for (std::size_t column = 0; column < sums_.size(); ++column) {
    Sum& sum = sums_[column];
    const int from = static_cast<int>(column) * stepX_;
    const int to = std::min(from + stepX_, width_);
    for (int x = from; x < to; ++x) {
      const std::uint32_t pixel = row[x];
      const std::uint32_t alpha = pixel >> 24;
      sum.alpha += alpha;
      // Colours are weighted by alpha, so a fully transparent pixel adds nothing to the block's
      // colour.
      sum.red += alpha * (pixel >> 16 & 0xFF);
      sum.green += alpha * (pixel >> 8 & 0xFF);
      sum.blue += alpha * (pixel & 0xFF);
    }
    sum.pixels += static_cast<std::uint32_t>(to - from);
  }
}

void PictureRows::flushSums() {
  for (Sum& sum : sums_) {
    const auto colour = [&sum](std::uint64_t weighted) {
      return sum.alpha == 0 ? 0 : static_cast<std::uint32_t>((weighted + sum.alpha / 2) / sum.alpha);
    };
    // Adding half the divisor rounds to nearest: alphas 255 and 0 give (255 + 1) / 2 = 128.
    const auto alpha = static_cast<std::uint32_t>((sum.alpha + sum.pixels / 2) / sum.pixels);
    whole_.argb.push_back(alpha << 24 | colour(sum.red) << 16 | colour(sum.green) << 8 |
                          colour(sum.blue));
    sum = Sum{};
  }
}

Picture PictureRows::take(std::string source) {
  return Picture{std::move(bitmap_), std::move(source), std::move(whole_), width_, height_};
}

}  // namespace platform
