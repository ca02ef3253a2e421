#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace platform {

// A file as the program reads it: whole, and only when it is a regular file.
struct FileBytes {
  enum class State { missing, read, unreadable, tooLarge };
  State state = State::missing;
  std::string bytes;  // when read
};

// Reads the file at PATH without ever waiting on it: it is opened without blocking, so a FIFO,
// a device or a socket in its place is unreadable at once rather than a hang. More than LIMIT
// bytes make it too large, and nothing is kept.
FileBytes readRegularFile(const std::string& path,
                          std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace platform
