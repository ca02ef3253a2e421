#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <string>

namespace qt {

// The thumbnail of the icon file at PATH for SIZE x SIZE: the entry chosen for that size,
// scaled down smoothly to fit when it is larger, as it is when it is not; none when the file
// cannot be read as an icon.
std::optional<QImage> iconThumbnail(const std::string& path, int size);

// The file that a thumbnail request names, by a local path or a file: URI.
struct ThumbnailSource {
  QString path;  // empty when the name is no local file
  QString uri;   // as the thumbnail records it
};
ThumbnailSource thumbnailSource(const QString& name);

// Writes THUMBNAIL as a PNG to OUTPUT with the source's URI and modification time, in one step:
// OUTPUT is the whole thumbnail or is not written. False when it could not be written.
bool saveThumbnail(QImage thumbnail, const ThumbnailSource& source, const QString& output);

}  // namespace qt
