#pragma once

#include <string>

namespace bench {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

constexpr int kFolderFiles = 40000;
constexpr int kFolderIcons = 32767;

// Fills FOLDER with kFolderFiles files, kFolderIcons of them icons spread among the others,
// their extensions in mixed case; the rest are empty text files.
void fillIconFolder(const std::string& folder);

constexpr int kRealIcons = 2016;

// Fills FOLDER with kRealIcons icon files, copies of the icon files (*.ico) of CORPUS in turn.
// False when CORPUS holds no icon file (a clone without the corpus beside it).
bool fillRealIconFolder(const std::string& folder, const std::string& corpus);

}  // namespace bench
