#include "platform/formats/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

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

FileIdentity identityOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::int64_t>(info.st_size), info.st_mtim, info.st_ctim};
}

bool same(const std::timespec& a, const std::timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Reads the file at PATH into FILE; the failure, if any.
std::optional<Failure> readInto(const std::string& path, std::size_t limit, IdentifiedFile& file) {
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
  file.bytes.reserve(size);
  if (const int error = readAll(fd, limit, file.bytes); error != 0) {
    return failedWithErrno(path, error);
  }
  if (file.bytes.size() > limit) return tooLarge(path);
  file.identity = identityOf(info);
  return std::nullopt;
}

}  // namespace

bool FileIdentity::operator==(const FileIdentity& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         same(modified, other.modified) && same(changed, other.changed);
}

Result<std::string> readRegularFile(const std::string& path, std::size_t limit) {
  IdentifiedFile file;
  if (std::optional<Failure> failure = readInto(path, limit, file)) return std::move(*failure);
  return std::move(file.bytes);
}

Result<IdentifiedFile> readIdentifiedFile(const std::string& path, std::size_t limit) {
  IdentifiedFile file;
  if (std::optional<Failure> failure = readInto(path, limit, file)) return std::move(*failure);
  return file;
}

std::optional<FileIdentity> fileIdentity(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return identityOf(info);
}

}  // namespace platform
