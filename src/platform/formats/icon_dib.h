#pragma once

#include "platform/formats/icon_file.h"
#include "platform/formats/picture.h"

namespace platform {

// Decodes a bitmap entry that chooseIconImage accepted, at its own size. The transparency
// mask gives the alpha, except for 32-bit images that carry an alpha channel of their own.
Bitmap decodeIconDib(const IconImage& image);

}  // namespace platform
