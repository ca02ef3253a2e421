#pragma once

#include <string>
#include <string_view>

#include "platform/formats/picture_rows.h"
#include "platform/formats/result.h"
#include "platform/system/pictures.h"

namespace platform {

// True when BYTES start like a GIF file.
bool isGif(std::string_view bytes);

// The first image of the GIF file BYTES, known by SOURCE, as a viewer shows it before anything
// moves: on the file's screen, at most MAX_SIDE pixels either way, kept as PictureRows keeps it
// for LARGEST. The image is decoded line by line (giflib) and no further than the last row that
// is kept, so what a file costs is bounded by the rows kept, whatever follows them. A screen
// of no size takes that of the image; where the image leaves the screen bare it shows the
// transparent colour when there is one, else the background colour. A file that giflib
// refuses, an image larger than MAX_SIDE, or rows cut short before the last row kept give a
// failure; damage past that row goes unseen.
Result<PicturePtr> decodeGif(std::string_view bytes, const std::string& source, int maxSide,
                             DrawnSide largest, Keep keep = Keep::Both);

}  // namespace platform
