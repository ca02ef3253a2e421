#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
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

// What tells one state of a file from another without reading it: the file itself (device and
// inode), its size, and the times of its last change of content and of any change.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::timespec modified{};
  std::timespec changed{};

  bool operator==(const FileIdentity& other) const;
};

// The bytes of a file read as readRegularFile reads them, with the identity the file had when
// it was opened.
struct IdentifiedFile {
  std::string bytes;
  FileIdentity identity;
};
Result<IdentifiedFile> readIdentifiedFile(
    const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max());

// The identity of the file at PATH as it is now; none when there is nothing to be read there.
std::optional<FileIdentity> fileIdentity(const std::string& path);

}  // namespace platform
