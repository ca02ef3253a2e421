#pragma once

// What the harnesses share: a check that stops the run, and a report of an exception that
// escaped the code under test.

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace fuzz {

inline void require(bool holds) {
  if (!holds) std::abort();
}

template <typename Step>
void withoutEscapingExceptions(Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    // fuzz/run shuts stderr, so the report goes to standard output before the stop.
    std::printf("an exception escaped: %s\n", error.what());
    std::fflush(stdout);
    std::abort();
  }
}

}  // namespace fuzz
