/*
 * Turns an icon file into a PNG thumbnail in three steps that main runs in order: sourceOf settles
 * the path and URI, iconThumbnail decodes and scales one image, and saveThumbnail writes it. Each
 * returns a Result, so the first failure ends the work and carries its cause to the caller.
 */
#include "thumbnailer/thumbnail.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "platform/formats/file_uri.h"
#include "platform/formats/icon_file.h"
#include "platform/formats/picture_file.h"
#include "platform/formats/scaled_bitmap.h"
#include "platform/system/icon_entry.h"
#include "platform/system/png_file.h"

namespace thumbnailer {

platform::Result<platform::Bitmap> iconThumbnail(const std::string& path, int side) {
  const platform::Result<std::string> file = platform::readPictureFile(path);
  if (!file) return platform::Failure{file.cause()};
  // The image is chosen for the wanted size before decoding, so only that one is decoded.
  const platform::Result<platform::IconImage> entry = platform::chooseThumbnailImage(*file, side);
  if (!entry) return platform::Failure{path + ": " + entry.cause()};
  const std::optional<platform::Bitmap> bitmap = platform::decodeIconEntry(*entry);
  if (!bitmap) return platform::Failure{path + ": the icon's PNG image cannot be decoded"};
  return platform::scaledToFit(*bitmap, side);
}

platform::Result<Source> sourceOf(std::string_view name) {
  if (platform::isUri(name)) {
    platform::Result<std::string> path = platform::localPathOfUri(name);
    if (!path) return platform::Failure{path.cause()};
    // The URI is kept as given, not rebuilt from the path, because it goes into the PNG and a
    // rebuilt one might be escaped differently.
    return Source{*path, std::string(name)};
  }
  std::string path(name);
  if (!path.starts_with('/')) {
    // With a null buffer getcwd allocates the text itself, hence the free below once it is copied.
    // In "/data", "a.ico" becomes "/data/a.ico".
    char* folder = ::getcwd(nullptr, 0);
    if (!folder) return platform::Failure{"the current folder cannot be read"};
    path = std::string(folder) + "/" + path;
    ::free(folder);
  }
  return Source{path, platform::fileUriOf(path)};
}

platform::Result<void> saveThumbnail(const platform::Bitmap& thumbnail, const Source& source,
                                     const std::string& output) {
  struct stat status {};
  // The modification time is stored so that a file manager can tell when the thumbnail is out of
  // date. If the file has vanished since it was read, nothing is written.
  if (::stat(source.path.c_str(), &status) != 0) return platform::Failure{source.uri + ": gone"};
  return platform::writePngFile(thumbnail,
                                {{"Thumb::URI", source.uri},
                                 {"Thumb::MTime", std::to_string(status.st_mtime)},
                                 {"Software", "Varnelo"}},
                                output);
}

}  // namespace thumbnailer
