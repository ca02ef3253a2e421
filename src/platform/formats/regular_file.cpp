#include "platform/formats/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

// Reads to the end, or until more than LIMIT bytes arrived; the system's error number of a
// failed read, else 0.
int readAll(int fd, std::size_t limit, std::string& out) {
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) return 0;
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    out.append(chunk, static_cast<std::size_t>(got));
    if (out.size() > limit) return 0;
  }
}

Failure failed(const std::string& path, std::string_view why, std::error_code error) {
  return {path + ": " + std::string(why), error};
}

Failure failedWithErrno(const std::string& path, int error) {
  return failed(path, error == ENOENT ? "the file cannot be opened" : "the file cannot be read",
                {error, std::system_category()});
}

Failure tooLarge(const std::string& path) {
  return failed(path, "the file is too large", std::make_error_code(std::errc::file_too_large));
}

// Closes the file descriptor when it goes.
struct Closing {
  int fd;
  ~Closing() { ::close(fd); }
};

}  // namespace

Result<std::string> readRegularFile(const std::string& path, std::size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failedWithErrno(path, errno);
  const Closing closing{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return failedWithErrno(path, errno);
  if (!S_ISREG(info.st_mode)) {
    return failed(path, "the file cannot be read: it is no regular file",
                  std::make_error_code(std::errc::invalid_argument));
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  // A size above the limit is final; one below it is only a hint: files under /proc report 0
  // and still have bytes, and a growing file may pass the limit while it is read.
  if (size > limit) return tooLarge(path);
  std::string bytes;
  bytes.reserve(size);
  if (const int error = readAll(fd, limit, bytes); error != 0) return failedWithErrno(path, error);
  if (bytes.size() > limit) return tooLarge(path);
  return bytes;
}

}  // namespace platform
