/*
 * Turns an icon file into a PNG thumbnail that records its source. A caller resolves the name with
 * thumbnailSource(), makes the image from the resulting path, then saves it with the same source,
 * whose URI and file time go into the PNG.
 */
#include "qt/thumbnailer/thumbnail.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QUrl>

#include "platform/formats/icon_file.h"
#include "qt/services/qt_pictures.h"
#include "qt/view/painting.h"

namespace qt {

std::optional<QImage> iconThumbnail(const std::string& path, int size) {
  const platform::Result<std::string> file = readPictureFile(path);
  if (!file) return std::nullopt;
  const platform::Result<platform::IconImage> entry = platform::chooseThumbnailImage(*file, size);
  if (!entry) return std::nullopt;
  const std::optional<platform::Bitmap> bitmap = decodeIconImage(*entry);
  if (!bitmap) return std::nullopt;
  const QImage image = imageOf(*bitmap);
  if (image.width() <= size && image.height() <= size) return image;
  // The longer side becomes SIZE: a 64 by 32 entry for size 48 comes out as 48 by 24.
  return image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

ThumbnailSource thumbnailSource(const QString& name) {
  // The URI is kept as the caller spelled it, not encoded anew.
  if (name.startsWith(QLatin1String("file:"))) return {QUrl(name).toLocalFile(), name};
  if (name.contains(QLatin1String("://"))) return {};
  const QString path = QFileInfo(name).absoluteFilePath();
  // Made absolute first, so the URI does not depend on the working directory; encoding turns a
  // space into %20.
  return {path, QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded())};
}

bool saveThumbnail(QImage thumbnail, const ThumbnailSource& source, const QString& output) {
  const QFileInfo info(source.path);
  thumbnail.setText(QStringLiteral("Thumb::URI"), source.uri);
  thumbnail.setText(QStringLiteral("Thumb::MTime"),
                    QString::number(info.lastModified().toSecsSinceEpoch()));
  thumbnail.setText(QStringLiteral("Software"), QStringLiteral("Varnelo"));
  // The data goes to a temporary file that replaces OUTPUT at commit(), so a failure before that
  // leaves an earlier OUTPUT as it was.
  QSaveFile file(output);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, "png");
  if (!writer.write(thumbnail)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace qt
