/*
 * Reads a file whole and replaces it whole, reporting failure through return values. Reading sorts
 * the outcome into missing, read or unreadable, so a caller can tell an absent file from one it
 * would destroy by rewriting. Replacing writes and syncs a temporary, renames it, then syncs the
 * folder; in that order the name does not point at half-written bytes.
 */
#include "platform/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace platform::ini {
namespace {

bool readAll(int fd, std::string& out) {
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(chunk, static_cast<std::size_t>(got));
  }
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than asked, so the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare name such as a.ini has no parent path and lies in the current folder.
  return folder.empty() ? "." : folder;
}

bool makeFolders(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // create_directories also returns false for a folder that already exists, so this check decides.
  return std::filesystem::is_directory(folder, error);
}

// Makes the rename itself durable. The new file is in place by now whatever this returns, and
// some file systems refuse fsync on a folder, so its result does not decide success.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileContents readFileContents(const std::string& path) {
  FileContents contents;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    contents.state =
        errno == ENOENT ? FileContents::State::missing : FileContents::State::unreadable;
    return contents;
  }
  struct stat info {};
  // The size only sizes the buffer: files under /proc report 0 and still have bytes.
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (regular) contents.bytes.reserve(static_cast<std::size_t>(info.st_size));
  const bool ok = regular && readAll(fd, contents.bytes);
  ::close(fd);
  contents.state = ok ? FileContents::State::read : FileContents::State::unreadable;
  contents.mode = info.st_mode & 07777;
  if (!ok) contents.bytes.clear();
  return contents;
}

bool replaceFile(const std::string& path, std::string_view bytes, std::optional<mode_t> keepMode) {
  const std::string folder = folderOf(path);
  if (!makeFolders(folder)) return false;
  // It lies beside the target because rename cannot cross file systems; mkostemp fills in the X's
  // in place.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // mkostemp creates the file with mode 0600, which stays when keepMode is empty.
  bool ok = (!keepMode || ::fchmod(fd, *keepMode) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
  // close comes first in the expression, so it runs even after a failed step.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

}  // namespace platform::ini
