#pragma once

#include <unistd.h>

// Ends the test program when a step that must not wait hangs instead: a FIFO opened the
// blocking way waits for a writer for good.
class HangGuard {
 public:
  explicit HangGuard(unsigned seconds = 20) { ::alarm(seconds); }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
  ~HangGuard() { ::alarm(0); }
};
