#include "platform/formats/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Reads to the end, or until more than LIMIT bytes arrived; false on a read error.
bool readAll(int fd, std::size_t limit, std::string& out) {
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(chunk, static_cast<std::size_t>(got));
    if (out.size() > limit) return true;
  }
}

}  // namespace

FileBytes readRegularFile(const std::string& path, std::size_t limit) {
  FileBytes file;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    file.state = errno == ENOENT ? FileBytes::State::missing : FileBytes::State::unreadable;
    return file;
  }
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const auto size = static_cast<std::size_t>(info.st_size);
  // A size above the limit is final; one below it is only a hint: files under /proc report 0
  // and still have bytes, and a growing file may pass the limit while it is read.
  if (regular && size > limit) {
    ::close(fd);
    file.state = FileBytes::State::tooLarge;
    return file;
  }
  if (regular) file.bytes.reserve(size);
  const bool ok = regular && readAll(fd, limit, file.bytes);
  ::close(fd);
  if (!ok) {
    file.state = FileBytes::State::unreadable;
  } else if (file.bytes.size() > limit) {
    file.state = FileBytes::State::tooLarge;
  } else {
    file.state = FileBytes::State::read;
    return file;
  }
  file.bytes.clear();
  return file;
}

}  // namespace platform
