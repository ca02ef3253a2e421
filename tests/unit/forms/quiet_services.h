#pragma once

// The services a forms runtime needs, for tests of the forms floor alone: a file system of a
// few folders on the root drive and one on a second drive, and pictures that none decode.
#include <set>
#include <string>
#include <vector>

#include "platform/system/filesystem.h"
#include "platform/system/pictures.h"

namespace quiet {

struct Files final : platform::FileSystem {
  std::set<std::string> folders{"/", "/a", "/media/usb"};

  std::vector<std::string> drives() override { return {"/", "/media/usb"}; }
  std::string driveOf(const std::string& path) override {
    return path.starts_with("/media/usb") ? "/media/usb" : "/";
  }
  bool driveReady(const std::string&) override { return true; }
  bool isFolder(const std::string& path) override { return folders.contains(path); }
  platform::Result<std::string> openableFolder(const std::string& path) override {
    if (!folders.contains(path)) return platform::Failure{path + ": no such folder"};
    return path;
  }
  std::vector<std::string> subfolders(const std::string&) override { return {}; }
  platform::Result<std::string> currentFolder() override { return std::string("/"); }
  std::unique_ptr<platform::FolderListing> list(const std::string&,
                                                const std::string&) override {
    return nullptr;
  }
};

struct Pictures final : platform::Pictures {
  platform::Result<platform::PicturePtr> load(const std::string& path) override {
    return platform::Failure{path};
  }
  platform::Result<platform::PicturePtr> decode(std::string_view,
                                                const std::string& source) override {
    return platform::Failure{source};
  }
};

}  // namespace quiet
