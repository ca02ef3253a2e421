/*
 * Lists a folder lazily: each call of next reads on from where the last one stopped, until an
 * entry passes the tests.
 */
#include "platform/system/folder_listing.h"

#include "platform/formats/letter_case.h"
#include "platform/system/directory.h"

namespace platform {
namespace {

class SystemFolderListing : public FolderListing {
 public:
  SystemFolderListing(const std::string& folder, std::string pattern)
      : dir_(openDir(folder)), pattern_(std::move(pattern)) {}

  std::optional<std::string> next() override {
    if (!dir_) return std::nullopt;
    while (const dirent* entry = readdir(dir_.get())) {
      if (entry->d_name[0] == '.') continue;
      if (!matchesIgnoringAsciiCase(pattern_, entry->d_name)) continue;
      // Tested last, as it may cost a stat; the name is copied before another readdir can
      // overwrite it.
      if (entryIs(dir_.get(), *entry, DT_REG)) return entry->d_name;
    }
    // Closes the folder at its end, so later calls return nothing at once.
    dir_.reset();
    return std::nullopt;
  }

 private:
  Dir dir_;
  std::string pattern_;
};

}  // namespace

std::unique_ptr<FolderListing> listFolder(const std::string& folder, const std::string& pattern) {
  return std::make_unique<SystemFolderListing>(folder, pattern);
}

}  // namespace platform
