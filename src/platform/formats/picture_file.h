#pragma once

#include <cstddef>
#include <string>

#include "platform/formats/result.h"

namespace platform {

// The largest file the program reads as a picture.
constexpr std::size_t kMaxPictureFileBytes = 16 * 1024 * 1024;

// The file at PATH read as a picture file is: whole, regular, within the size limit.
Result<std::string> readPictureFile(const std::string& path);

}  // namespace platform
