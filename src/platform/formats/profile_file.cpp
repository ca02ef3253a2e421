#include "platform/formats/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace platform::ini {
namespace {

namespace fs = std::filesystem;

// Links followed before giving up, as the system's own limit for a path.
constexpr int kMaxLinks = 40;

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now, for the error that close can report.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

bool makeFolders(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return fs::is_directory(folder, error);
}

// Writes BYTES into the temporary NAME of the folder DIR and renames it over FILE.
bool renameOver(const Fd& dir, const std::string& temporary, const std::string& file,
                std::string_view bytes, std::optional<mode_t> keepMode) {
  ::unlinkat(dir.get(), temporary.c_str(), 0);  // left by a save that was killed
  Fd out(::openat(dir.get(), temporary.c_str(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!out) return false;
  bool ok = (!keepMode || ::fchmod(out.get(), *keepMode) == 0) && writeAll(out.get(), bytes) &&
            ::fsync(out.get()) == 0;
  ok = out.close() && ok;
  ok = ok && ::renameat(dir.get(), temporary.c_str(), dir.get(), file.c_str()) == 0;
  if (!ok) ::unlinkat(dir.get(), temporary.c_str(), 0);
  return ok;
}

}  // namespace

std::string replacedFile(const std::string& path) {
  fs::path file = path;
  for (int hops = 0; hops < kMaxLinks; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error))) break;
    const fs::path target = fs::read_symlink(file, error);
    if (error) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file.string();
}

bool writable(const std::string& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool replaceFile(const std::string& path, std::string_view bytes, std::optional<mode_t> keepMode) {
  const std::string folder = folderOf(path);
  if (!makeFolders(folder)) return false;
  const Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) return false;
  // Two programs saving at once take turns on the one temporary name. A file system without
  // locks goes on unlocked.
  ::flock(dir.get(), LOCK_EX);
  const std::string file = fs::path(path).filename().string();
  if (!renameOver(dir, "." + file + ".saving", file, bytes, keepMode)) return false;
  // Makes the rename itself durable. The new file is in place by now, and some file systems
  // refuse fsync on a folder, so its result does not decide success.
  ::fsync(dir.get());
  return true;
}

}  // namespace platform::ini
