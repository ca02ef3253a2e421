#include "platform/formats/scaled_bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace platform {

namespace {

// Alpha, then red, green and blue multiplied by alpha.
using Premultiplied = std::array<float, 4>;

// The source pixels that one destination pixel covers along an axis, and how much of each.
struct Span {
  int first = 0;
  std::vector<float> weights;  // summing to 1
};

std::vector<Span> spans(int from, int to) {
  const double step = static_cast<double>(from) / to;
  std::vector<Span> result(static_cast<std::size_t>(to));
  for (int i = 0; i < to; ++i) {
    const double start = i * step, end = (i + 1) * step;
    Span& span = result[static_cast<std::size_t>(i)];
    span.first = static_cast<int>(start);
    for (int s = span.first; s < from && s < end; ++s) {
      const double covered = std::min(end, s + 1.0) - std::max(start, static_cast<double>(s));
      span.weights.push_back(static_cast<float>(covered / step));
    }
  }
  return result;
}

Premultiplied premultiplied(std::uint32_t argb) {
  const float alpha = static_cast<float>(argb >> 24) / 255.0F;
  return {alpha, static_cast<float>(argb >> 16 & 0xFF) * alpha,
          static_cast<float>(argb >> 8 & 0xFF) * alpha, static_cast<float>(argb & 0xFF) * alpha};
}

std::uint32_t channel(float value) {
  return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L));
}

std::uint32_t argbOf(const Premultiplied& pixel) {
  const float alpha = pixel[0];
  if (alpha <= 0.0F) return 0;
  return channel(alpha * 255.0F) << 24 | channel(pixel[1] / alpha) << 16 |
         channel(pixel[2] / alpha) << 8 | channel(pixel[3] / alpha);
}

void addWeighted(Premultiplied& sum, const Premultiplied& pixel, float weight) {
  for (std::size_t c = 0; c < sum.size(); ++c) sum[c] += pixel[c] * weight;
}

}  // namespace

Bitmap scaledToFit(const Bitmap& bitmap, int side) {
  if (bitmap.width <= side && bitmap.height <= side) return bitmap;
  const double scale = static_cast<double>(side) / std::max(bitmap.width, bitmap.height);
  const int width = std::max(1, static_cast<int>(std::lround(bitmap.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(bitmap.height * scale)));
  const std::vector<Span> across = spans(bitmap.width, width);
  const std::vector<Span> down = spans(bitmap.height, height);

  // Each row narrowed first, then each column of the narrowed rows shortened.
  std::vector<Premultiplied> narrowed(static_cast<std::size_t>(width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint32_t* row = bitmap.argb.data() + static_cast<std::size_t>(y) * bitmap.width;
    for (int x = 0; x < width; ++x) {
      const Span& span = across[static_cast<std::size_t>(x)];
      Premultiplied& sum = narrowed[static_cast<std::size_t>(y) * width + x];
      for (std::size_t i = 0; i < span.weights.size(); ++i) {
        addWeighted(sum, premultiplied(row[span.first + static_cast<int>(i)]), span.weights[i]);
      }
    }
  }
  Bitmap scaled{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    const Span& span = down[static_cast<std::size_t>(y)];
    for (int x = 0; x < width; ++x) {
      Premultiplied sum{};
      for (std::size_t i = 0; i < span.weights.size(); ++i) {
        const int from = span.first + static_cast<int>(i);
        addWeighted(sum, narrowed[static_cast<std::size_t>(from) * width + x], span.weights[i]);
      }
      scaled.argb[static_cast<std::size_t>(y) * width + x] = argbOf(sum);
    }
  }
  return scaled;
}

}  // namespace platform
