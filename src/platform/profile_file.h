#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform::ini {

struct FileContents {
  enum class State { missing, read, unreadable };
  State state = State::missing;
  std::string bytes;
  mode_t mode = 0;  // permission bits, when read
};

// The whole file, when it exists and is a regular file that can be read.
FileContents readFileContents(const std::string& path);

// Replaces the file at PATH with BYTES through a synced temporary file renamed over it, making
// its folder first when needed; a failure leaves the old file as it was and no temporary.
// KEEP_MODE gives the new file those permission bits.
bool replaceFile(const std::string& path, std::string_view bytes, std::optional<mode_t> keepMode);

}  // namespace platform::ini
