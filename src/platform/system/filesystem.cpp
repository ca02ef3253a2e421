/*
 * Remembers the last folder per drive, keyed by what driveOf returns; a drive without an entry
 * gives itself back.
 */
#include "platform/system/filesystem.h"

namespace platform {

std::string FileSystem::currentFolderOfDrive(const std::string& drive) const {
  auto it = driveFolders_.find(drive);
  return it == driveFolders_.end() ? drive : it->second;
}

void FileSystem::rememberFolderOfDrive(const std::string& folder) {
  driveFolders_[driveOf(folder)] = folder;
}

}  // namespace platform
