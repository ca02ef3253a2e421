#pragma once

#include <cstddef>
#include <limits>
#include <string>

#include "platform/formats/result.h"

namespace platform {

// The bytes of the file at PATH, read whole and only when it is a regular file; it is opened
// without blocking, so a FIFO, a device or a socket in its place fails at once rather than
// hanging. A failure gives its cause and its code: std::errc::no_such_file_or_directory when
// nothing is there, std::errc::file_too_large when it holds more than LIMIT bytes (nothing is
// kept), std::errc::invalid_argument when it is no regular file, else the system's own.
Result<std::string> readRegularFile(const std::string& path,
                                    std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace platform
