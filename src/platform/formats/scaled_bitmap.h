#pragma once

#include "platform/formats/picture.h"

namespace platform {

// BITMAP made to fit SIDE x SIDE pixels, keeping its shape: scaled down smoothly when it is
// larger, each pixel the mean of the area it covers weighted by alpha, so that transparent
// pixels lend no colour to their neighbours; as it is when it fits.
Bitmap scaledToFit(const Bitmap& bitmap, int side);

}  // namespace platform
