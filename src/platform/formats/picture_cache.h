#pragma once

#include <cstddef>
#include <ctime>
#include <list>
#include <string>

#include "platform/formats/picture.h"
#include "platform/formats/regular_file.h"

namespace platform {

// Pictures of files that are costly to decode, kept by path for as long as the file there keeps
// the identity it had when it was read, so that a page shown again needs no decoding. Once the
// pixels kept pass the limit, the pictures shown longest ago are let go.
class PictureCache {
 public:
  explicit PictureCache(std::size_t limitBytes) : limitBytes_(limitBytes) {}

  // The picture kept for PATH when the file there still has IDENTITY, else none.
  PicturePtr find(const std::string& path, const FileIdentity& identity);
  // Keeps PICTURE, read from PATH when the file had IDENTITY, unless that file was changed too
  // shortly before NOW: a change within the same tick of a file system's clock (two seconds
  // on some) would leave its identity as it was.
  void keep(const std::string& path, const FileIdentity& identity, PicturePtr picture,
            std::timespec now);

 private:
  struct Entry {
    std::string path;
    FileIdentity identity;
    PicturePtr picture;
  };
  void letGoBeyondLimit();

  std::size_t limitBytes_;
  std::list<Entry> entries_;  // the one shown last first
};

}  // namespace platform
