#pragma once

#include <string>
#include <string_view>

#include "platform/formats/picture_rows.h"
#include "platform/formats/result.h"
#include "platform/system/pictures.h"

namespace platform {

// True when BYTES start with the PNG signature.
bool isPng(std::string_view bytes);

// The picture in the PNG image BYTES, known by SOURCE, at most MAX_SIDE pixels either way and
// kept as PictureRows keeps it for LARGEST. The image's data is read row by row and no
// further than the last row that is kept: compressed data that would follow it is never
// inflated, and every ancillary chunk but the transparency is skipped unread, so what a file
// costs is bounded by the size of its image and the memory kept, whatever the file holds
// besides. A PNG that libpng refuses, or a lack of memory on the way, gives a failure; damage
// past the last row read goes unseen.
Result<PicturePtr> decodePng(std::string_view bytes, const std::string& source, int maxSide,
                             DrawnSide largest, Keep keep = Keep::Both);

}  // namespace platform
