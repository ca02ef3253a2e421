#pragma once

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string>

namespace platform {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};
using Dir = std::unique_ptr<DIR, DirCloser>;

// The folder opened for reading its entries; null when it cannot be.
inline Dir openDir(const std::string& path) { return Dir(opendir(path.c_str())); }

// Whether ENTRY of DIR is, or links to, a file of TYPE (DT_REG, DT_DIR). d_type spares a stat
// for every entry; only links and file systems that leave it unknown need one.
inline bool entryIs(DIR* dir, const dirent& entry, unsigned char type) {
  if (entry.d_type == type) return true;
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
  struct stat info;
  return fstatat(dirfd(dir), entry.d_name, &info, 0) == 0 &&
         (info.st_mode & S_IFMT) == static_cast<mode_t>(DTTOIF(type));
}

}  // namespace platform
