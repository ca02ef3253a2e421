#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/formats/result.h"

namespace platform {

// Reads a folder's file names one at a time, in the order the system yields them: regular
// files whose names match the pattern without regard to case and do not start with a dot.
class FolderListing {
 public:
  virtual ~FolderListing() = default;
  // The next matching name; none when there is none left (or the folder vanished).
  virtual std::optional<std::string> next() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The drives a user would pick, by their root folders: "/" first, then mounted volumes.
  virtual std::vector<std::string> drives() = 0;
  // The drive that holds PATH: the longest drive root that is a prefix of it.
  virtual std::string driveOf(const std::string& path) = 0;
  // True when the drive's root folder can be read.
  virtual bool driveReady(const std::string& drive) = 0;
  // True when PATH names a folder, whether or not it can be read.
  virtual bool isFolder(const std::string& path) = 0;
  // The absolute, normalised form of PATH; a failure when it is no readable folder.
  virtual Result<std::string> openableFolder(const std::string& path) = 0;
  // The names of the subfolders of FOLDER, sorted, hidden ones left out.
  virtual std::vector<std::string> subfolders(const std::string& folder) = 0;
  // The process's current folder; a failure when the system cannot tell it (it was removed).
  virtual Result<std::string> currentFolder() = 0;
  // Starts listing FOLDER (ending in "/") for names matching PATTERN (such as "*.ico").
  virtual std::unique_ptr<FolderListing> list(const std::string& folder,
                                              const std::string& pattern) = 0;

  // Each drive keeps its own current folder: the last folder opened on it, its root at first.
  std::string currentFolderOfDrive(const std::string& drive) const;
  void rememberFolderOfDrive(const std::string& folder);

 private:
  std::map<std::string, std::string, std::less<>> driveFolders_;
};

// The implementation on the system's own file system.
std::unique_ptr<FileSystem> makeSystemFileSystem();

}  // namespace platform
