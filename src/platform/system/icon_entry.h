#pragma once

#include <optional>

#include "platform/formats/icon_file.h"
#include "platform/formats/picture.h"

namespace platform {

// The largest file the program reads as a picture.
constexpr std::size_t kMaxPictureFileBytes = 16 * 1024 * 1024;

// An icon file's entry decoded at its own size; none when its PNG image cannot be decoded or
// does not have the size the entry's header gives.
std::optional<Bitmap> decodeIconEntry(const IconImage& entry);

}  // namespace platform
