#pragma once

#include <optional>

#include "platform/formats/icon_file.h"
#include "platform/formats/picture.h"

namespace platform {

// An icon file's entry decoded at its own size; none when its PNG image cannot be decoded or
// does not have the size the entry's header gives.
std::optional<Bitmap> decodeIconEntry(const IconImage& entry);

}  // namespace platform
