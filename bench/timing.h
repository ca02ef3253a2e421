/*
 * Times one piece of work on a clock that never runs backwards, and reduces repeated samples to a
 * median in milliseconds.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace bench {

// The wall-clock time ACTION takes, in nanoseconds.
template <typename Action>
std::int64_t nanosecondsOf(Action&& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
}

// Sorts its own copy and needs at least one sample. With an even count, 10, 20, 40, 50 gives (20 +
// 40) / 2 = 30.
inline double median(std::vector<std::int64_t> samples) {
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  if (samples.size() % 2 == 1) return static_cast<double>(samples[middle]);
  return (static_cast<double>(samples[middle - 1]) + static_cast<double>(samples[middle])) / 2;
}

inline double milliseconds(double nanoseconds) { return nanoseconds / 1e6; }

}  // namespace bench
