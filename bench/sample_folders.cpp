/*
 * Makes the folders the benchmarks open: a temporary one that removes itself, a large one mixing
 * icons with empty text files, and one filled from a corpus. Both fillers write or copy real icons
 * first and then add hard links to them, so the links stay within one file system.
 */
#include "sample_folders.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "sample_icons.h"

namespace bench {

namespace {

// Exactly kFolderIcons of the kFolderFiles indexes, evenly spread.
bool isIconIndex(int index) {
  // Counts the icons due among the first n indexes; an index is an icon where the count steps up.
  // icons(1) is 0 and icons(2) is 65534 / 40000 = 1, so index 0 is text and index 1 an icon. The
  // steps add up to icons(40000) = 32767.
  const auto icons = [](long long n) { return n * kFolderIcons / kFolderFiles; };
  return icons(index + 1) != icons(index);
}

std::string fileName(int index) {
  constexpr std::array<const char*, 4> iconExtensions{".ico", ".ICO", ".Ico", ".iCo"};
  // Index 7 is an icon and 7 % 4 is 3, which gives file00007.iCo.
  std::array<char, 32> name{};
  std::snprintf(name.data(), name.size(), "file%05d%s", index,
                isIconIndex(index) ? iconExtensions[index % iconExtensions.size()] : ".txt");
  return name.data();
}

// Hard links are regular files to a listing and spare writing the same bytes 32767 times.
void linkIcon(const std::string& original, const std::string& path) {
  if (link(original.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot make " + path);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "varnelo-bench-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal is not thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void fillIconFolder(const std::string& folder) {
  std::string original;
  for (int index = 0; index < kFolderFiles; ++index) {
    const std::string path = folder + "/" + fileName(index);
    if (!isIconIndex(index)) {
      writeFile(path, "");
    } else if (original.empty()) {
      writeFile(path, smallIcon());
      original = path;
    } else {
      linkIcon(original, path);
    }
  }
}

bool fillRealIconFolder(const std::string& folder, const std::string& corpus) {
  namespace fs = std::filesystem;
  std::vector<std::string> originals;
  std::error_code missing;
  // A corpus that cannot be opened gives an empty iteration, and so false below.
  for (const fs::directory_entry& entry : fs::directory_iterator(corpus, missing)) {
    if (entry.path().extension() != ".ico") continue;
    originals.push_back(folder + "/" + entry.path().filename().string());
    fs::copy_file(entry.path(), originals.back());
  }
  if (originals.empty()) return false;
  for (int copy = static_cast<int>(originals.size()); copy < kRealIcons; ++copy) {
    const std::string& original = originals[copy % originals.size()];
    // The number keeps link names apart: with 3 originals, copy 3 links the first one again under
    // the prefix "3-".
    const std::string name = std::to_string(copy) + "-" + fs::path(original).filename().string();
    linkIcon(original, folder + "/" + name);
  }
  return true;
}

}  // namespace bench
