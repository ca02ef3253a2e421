#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/formats/drives.h"
#include "platform/formats/letter_case.h"
#include "platform/formats/regular_file.h"
#include "platform/system/current_folder.h"
#include "platform/system/directory.h"
#include "platform/system/filesystem.h"
#include "platform/system/folder_listing.h"

namespace platform {
namespace {

// PATH's failure with the system's error number and what it means.
Failure failedWith(const std::string& path, int number) {
  const std::error_code error(number, std::system_category());
  return {path + ": " + error.message(), error};
}

std::string readMountTable() {
  const Result<std::string> table = readRegularFile("/proc/self/mounts");
  return table ? *table : std::string();
}

// An order without regard to the case of ASCII letters; names equal but for case keep a fixed
// order by their bytes.
bool folderNameBefore(const std::string& a, const std::string& b) {
  if (lessIgnoringAsciiCase(a, b)) return true;
  if (lessIgnoringAsciiCase(b, a)) return false;
  return a < b;
}

class SystemFileSystem : public FileSystem {
 public:
  std::vector<std::string> drives() override { return drivesInMountTable(readMountTable()); }

  // A relative path lies in the current folder, or under the root when that is unknown. The
  // root is always a drive, so some drive holds every absolute path.
  std::string driveOf(const std::string& path) override {
    const std::string absolute =
        path.starts_with('/') ? path : currentFolder().value_or("") + "/" + path;
    return driveHolding(drives(), absolute).value();
  }

  bool driveReady(const std::string& drive) override { return openDir(drive) != nullptr; }

  bool isFolder(const std::string& path) override {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  }

  Result<std::string> openableFolder(const std::string& path) override {
    char resolved[PATH_MAX];
    if (path.empty()) return failedWith(path, ENOENT);
    if (realpath(path.c_str(), resolved) == nullptr) return failedWith(path, errno);
    struct stat info;
    if (stat(resolved, &info) != 0) return failedWith(path, errno);
    if (!S_ISDIR(info.st_mode)) return failedWith(path, ENOTDIR);
    if (!openDir(resolved)) return failedWith(path, errno);
    return std::string(resolved);
  }

  std::vector<std::string> subfolders(const std::string& folder) override {
    std::vector<std::string> names;
    const Dir dir = openDir(folder);
    if (!dir) return names;
    while (const dirent* entry = readdir(dir.get())) {
      if (entry->d_name[0] != '.' && entryIs(dir.get(), *entry, DT_DIR)) {
        names.emplace_back(entry->d_name);
      }
    }
    std::sort(names.begin(), names.end(), folderNameBefore);
    return names;
  }

  Result<std::string> currentFolder() override { return processCurrentFolder(); }

  std::unique_ptr<FolderListing> list(const std::string& folder,
                                      const std::string& pattern) override {
    return listFolder(folder, pattern);
  }
};

}  // namespace

std::unique_ptr<FileSystem> makeSystemFileSystem() { return std::make_unique<SystemFileSystem>(); }

}  // namespace platform
