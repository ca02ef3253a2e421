#pragma once

#include <string>
#include <string_view>

#include "platform/formats/picture.h"
#include "platform/formats/result.h"

namespace thumbnailer {

// The thumbnail of the icon file at PATH for SIDE x SIDE: the entry chosen for that size,
// scaled down smoothly to fit when it is larger, as it is when it is not; a failure when the
// file cannot be read as an icon.
platform::Result<platform::Bitmap> iconThumbnail(const std::string& path, int side);

// The file that a thumbnail request names, by a path or a file URI, both taken as bytes.
struct Source {
  std::string path;
  std::string uri;  // as the thumbnail records it: the URI given, or the path's
};
// A relative path is taken from the current folder. A URI of another scheme or host, or one
// whose escapes name no file name, is refused.
platform::Result<Source> sourceOf(std::string_view name);

// Writes THUMBNAIL as a PNG to OUTPUT with the source's URI and modification time, in one step:
// OUTPUT is the whole thumbnail or is left as it was.
platform::Result<void> saveThumbnail(const platform::Bitmap& thumbnail, const Source& source,
                                     const std::string& output);

}  // namespace thumbnailer
