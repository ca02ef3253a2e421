/*
 * Reads a picture's file through readRegularFile, capped at kMaxPictureFileBytes.
 */
#include "platform/formats/picture_file.h"

#include "platform/formats/regular_file.h"

namespace platform {

Result<std::string> readPictureFile(const std::string& path) {
  return readRegularFile(path, kMaxPictureFileBytes);
}

}  // namespace platform
