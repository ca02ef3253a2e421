#include "platform/formats/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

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
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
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

// PATH's failure: what was being done, and the system's reason.
Failure failed(const std::string& path, std::string_view doing, std::error_code error) {
  return {path + ": " + std::string(doing) + ": " + error.message(), error};
}

std::error_code lastError() { return {errno, std::system_category()}; }

std::string folderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Fills BUFFER through READ (a call of flistxattr or fgetxattr on it, given its size), asking
// again while what is read grows in between; false when the call fails.
template <class Read>
bool readAttributeBytes(std::string& buffer, const Read& read) {
  for (;;) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return false;
    buffer.resize(static_cast<std::size_t>(size));
    const ssize_t got = read(buffer.data(), buffer.size());
    if (got >= 0) {
      buffer.resize(static_cast<std::size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;
  }
}

// The names of FD's extended attributes, its ACL among them; none on a failure other than a
// file system that keeps no such attributes.
std::optional<std::vector<std::string>> attributeNames(int fd) {
  std::string list;
  if (!readAttributeBytes(list, [fd](char* into, std::size_t size) {
        return ::flistxattr(fd, into, size);
      })) {
    if (errno == ENOTSUP) return std::vector<std::string>{};
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = std::min(list.find('\0', at), list.size());
    names.emplace_back(list, at, end - at);
    at = end + 1;
  }
  return names;
}

// Gives TO the owner, group, permission bits, ACL and extended attributes of FROM; false when
// any of them cannot be given (a user may not hand a file to another). The owner goes first: a
// change of owner clears the set-user-ID and set-group-ID bits.
bool copyAttributes(int from, int to) {
  struct stat old {}, made {};
  if (::fstat(from, &old) != 0 || ::fstat(to, &made) != 0) return false;
  const bool sameOwner = old.st_uid == made.st_uid && old.st_gid == made.st_gid;
  if (!sameOwner && ::fchown(to, old.st_uid, old.st_gid) != 0) return false;
  if (::fchmod(to, old.st_mode & 07777) != 0) return false;
  const std::optional<std::vector<std::string>> names = attributeNames(from);
  if (!names) return false;
  for (const std::string& name : *names) {
    std::string value;
    const bool copied =
        readAttributeBytes(value,
                           [from, &name](char* into, std::size_t size) {
                             return ::fgetxattr(from, name.c_str(), into, size);
                           }) &&
        ::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) == 0;
    if (!copied) return false;
  }
  return true;
}

// A save's temporary files are named FILE's name with this between a leading "." and six
// random letters or digits.
constexpr std::string_view kTemporaryMark = ".saving-";
constexpr std::string_view kTemporaryLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTemporaryRandomLength = 6;

std::string temporaryPrefix(const std::string& file) {
  return "." + file + std::string(kTemporaryMark);
}

bool isTemporaryName(const std::string& name, const std::string& file) {
  const std::string prefix = temporaryPrefix(file);
  return name.size() == prefix.size() + kTemporaryRandomLength && name.starts_with(prefix) &&
         name.find_first_not_of(kTemporaryLetters, prefix.size()) == std::string::npos;
}

// Removes the temporary files that killed saves of FILE left in DIR: plain files of the
// temporary names only, never a folder or a link. Called under the folder's lock, when no other
// save is under way.
void removeLeftTemporaries(const Fd& dir, const std::string& file) {
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(fs::path("/proc/self/fd") / std::to_string(dir.get()), error)) {
    const std::string name = entry.path().filename().string();
    if (isTemporaryName(name, file) && entry.is_regular_file(error) && !entry.is_symlink(error)) {
      ::unlinkat(dir.get(), name.c_str(), 0);
    }
  }
}

// Makes a new file of a temporary name for FILE in DIR that no file or folder had before,
// readable and writable as far as the umask lets, into MADE; its name, or none with errno set.
std::optional<std::string> makeTemporary(const Fd& dir, const std::string& file, Fd& made) {
  constexpr int kTries = 100;
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, kTemporaryLetters.size() - 1);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::string name = temporaryPrefix(file);
    for (std::size_t i = 0; i < kTemporaryRandomLength; ++i) {
      name += kTemporaryLetters[letter(random)];
    }
    const int fd = ::openat(dir.get(), name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      made.reset(fd);
      return name;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// Writes BYTES into a new temporary file of the folder DIR and renames it over FILE, giving it
// first what the old file OLD has besides its bytes (none for a new file). The system's reason
// when it fails; the temporary file is gone then.
std::optional<std::error_code> renameOver(const Fd& dir, const std::string& file,
                                          std::string_view bytes, const Fd& old) {
  removeLeftTemporaries(dir, file);
  Fd out(-1);
  const std::optional<std::string> temporary = makeTemporary(dir, file, out);
  if (!temporary) return lastError();
  const std::string& name = *temporary;
  bool ok = (!old || copyAttributes(old.get(), out.get())) && writeAll(out.get(), bytes) &&
            ::fsync(out.get()) == 0;
  ok = out.close() && ok;
  ok = ok && ::renameat(dir.get(), name.c_str(), dir.get(), file.c_str()) == 0;
  if (ok) return std::nullopt;
  const std::error_code error = lastError();
  ::unlinkat(dir.get(), name.c_str(), 0);
  return error;
}

}  // namespace

Result<std::string> replacedFile(const std::string& path) {
  fs::path file = path;
  for (int hops = 0;; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error))) return file.string();
    if (hops == kMaxLinks) {
      return failed(path, "following its links",
                    std::make_error_code(std::errc::too_many_symbolic_link_levels));
    }
    const fs::path target = fs::read_symlink(file, error);
    if (error) return failed(path, "reading the link " + file.string(), error);
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
}

bool writable(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) != 0 &&
         ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

Result<void> makeFolderOf(const std::string& path) {
  const std::string folder = folderOf(path);
  std::error_code error;
  fs::create_directories(folder, error);
  std::error_code looking;
  if (fs::is_directory(folder, looking)) return {};
  return failed(path, "making its folder",
                error ? error : std::make_error_code(std::errc::not_a_directory));
}

Result<void> replaceFile(const std::string& path, std::string_view bytes) {
  const Fd dir(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) return failed(path, "opening its folder", lastError());
  // Two programs saving at once take turns, so that neither takes the other's temporary file
  // for one left by a killed save. A file system without locks goes on unlocked.
  ::flock(dir.get(), LOCK_EX);
  const std::string file = fs::path(path).filename().string();
  const Fd old(::openat(dir.get(), file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!old && errno != ENOENT) return failed(path, "opening the old file", lastError());
  if (const auto error = renameOver(dir, file, bytes, old)) {
    return failed(path, "writing the new file", *error);
  }
  // Makes the rename itself durable. The new file is in place by now, and some file systems
  // refuse fsync on a folder, so its result does not decide success.
  ::fsync(dir.get());
  return {};
}

}  // namespace platform::ini
