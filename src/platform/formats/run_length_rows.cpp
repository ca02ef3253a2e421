#include "platform/formats/run_length_rows.h"

#include <algorithm>

#include "platform/formats/byte_at.h"

namespace platform {

namespace {

// The escapes that a run of no pixels stands for.
constexpr std::uint32_t kEndOfRow = 0;
constexpr std::uint32_t kEndOfBitmap = 1;
constexpr std::uint32_t kJump = 2;

}  // namespace

RunLengthRows::RunLengthRows(std::string_view data, int width, int rows, int bits)
    : data_(data), width_(width), bits_(bits), starts_(static_cast<std::size_t>(rows)) {
  Start start;
  for (int row = 0; row < rows;) {
    starts_[static_cast<std::size_t>(row)] = start;
    const End end = runRow(start, nullptr);
    if (end.rows == 0) break;
    row += end.rows;
    start = {end.at, end.x};
  }
}

void RunLengthRows::row(int row, std::uint8_t* out) const {
  std::fill_n(out, width_, std::uint8_t{0});
  if (const auto& start = starts_[static_cast<std::size_t>(row)]) runRow(*start, out);
}

RunLengthRows::End RunLengthRows::runRow(Start start, std::uint8_t* out) const {
  std::size_t at = start.at;
  int x = start.x;
  // Pixel I of a run of COUNT starting at X: values past the row are dropped.
  const auto paint = [&](int count, auto&& valueOf) {
    const int shown = std::clamp(width_ - x, 0, count);
    if (out) {
      for (int i = 0; i < shown; ++i) out[x + i] = static_cast<std::uint8_t>(valueOf(i));
    }
    x += shown;
  };
  // A 4-bit byte holds two pixels, the first in its high bits.
  const auto nibble = [this](std::uint32_t byte, int i) {
    return bits_ == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0F);
  };
  while (at + 2 <= data_.size()) {
    const auto count = static_cast<int>(byteAt(data_, at));
    const std::uint32_t value = byteAt(data_, at + 1);
    at += 2;
    if (count > 0) {
      paint(count, [&](int i) { return nibble(value, i); });
      continue;
    }
    if (value == kEndOfRow) return {at, 0, 1};
    if (value == kEndOfBitmap) break;
    if (value == kJump) {
      if (at + 2 > data_.size()) break;
      const int right = static_cast<int>(byteAt(data_, at));
      const int down = static_cast<int>(byteAt(data_, at + 1));
      at += 2;
      x = std::min(x + right, width_);
      if (down > 0) return {at, x, down};
      continue;
    }
    // VALUE pixels as they are, their bytes padded to an even count.
    const std::size_t bytes = bits_ == 8 ? value : (value + 1) / 2;
    if (at + bytes > data_.size()) break;
    const std::size_t from = at;
    paint(static_cast<int>(value), [&](int i) {
      const std::size_t pixel = static_cast<std::size_t>(i);
      return nibble(byteAt(data_, from + (bits_ == 8 ? pixel : pixel / 2)), i);
    });
    at += bytes + bytes % 2;
  }
  return {at, x, 0};
}

}  // namespace platform
