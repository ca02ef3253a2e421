#include "qt/services/qt_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <variant>

#include "platform/formats/icon_dib.h"
#include "platform/formats/icon_file.h"
#include "platform/formats/regular_file.h"

namespace qt {

namespace {

constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
constexpr int kMaxPictureSide = 4096;
// Enough for one picture of the largest size at four bytes a pixel.
constexpr int kAllocationLimitMb = kMaxPictureSide * kMaxPictureSide * 4 / (1024 * 1024);

platform::Result<platform::PicturePtr> refused(const std::string& source, std::string_view why) {
  return platform::Failure{source + ": " + std::string(why)};
}

platform::Result<platform::PicturePtr> shown(platform::Bitmap bitmap, const std::string& source,
                              platform::Bitmap finer = {}) {
  return platform::PicturePtr(std::make_shared<const platform::Picture>(
      platform::Picture{std::move(bitmap), source, std::move(finer)}));
}

std::string_view whyUnread(platform::FileBytes::State state) {
  switch (state) {
    case platform::FileBytes::State::tooLarge:
      return "the file is too large for a picture";
    case platform::FileBytes::State::missing:
      return "the file cannot be opened";
    case platform::FileBytes::State::unreadable:
    case platform::FileBytes::State::read:
      break;
  }
  return "the file cannot be read";
}

QByteArray borrowed(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

platform::Bitmap toBitmap(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  platform::Bitmap bitmap{argb.width(), argb.height(), {}};
  bitmap.argb.reserve(static_cast<std::size_t>(argb.width()) * argb.height());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    bitmap.argb.insert(bitmap.argb.end(), line, line + argb.width());
  }
  return bitmap;
}

platform::Bitmap atShownIconSize(platform::Bitmap bitmap) {
  constexpr int side = platform::kShownIconSide;
  if (bitmap.width == side && bitmap.height == side) return bitmap;
  const QImage image(reinterpret_cast<const uchar*>(bitmap.argb.data()), bitmap.width,
                     bitmap.height, bitmap.width * 4, QImage::Format_ARGB32);
  return toBitmap(image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// The entry's pixels at its own size; none when its PNG image cannot be decoded.
std::optional<platform::Bitmap> decodeEntry(const platform::IconImage& entry) {
  if (entry.kind == platform::IconImageKind::Dib) return platform::decodeIconDib(entry);
  const QImage image = QImage::fromData(borrowed(entry.data), "PNG");
  if (image.isNull() || image.width() != entry.width || image.height() != entry.height) {
    return std::nullopt;
  }
  return toBitmap(image);
}

// The side in device pixels of an icon shown at the standard size on the finest screen.
int deviceIconSide() {
  const double scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  return std::max(platform::kShownIconSide,
                  static_cast<int>(std::lround(platform::kShownIconSide * scale)));
}

// The entry chosen for the device size when it is larger than the standard size, decoded at
// its own size; an empty bitmap when there is none or it cannot be decoded, so the standard
// entry is drawn instead.
platform::Bitmap finerIcon(std::string_view bytes) {
  const int side = deviceIconSide();
  if (side == platform::kShownIconSide) return {};
  const auto entry = std::get<platform::IconImage>(platform::chooseIconImage(bytes, side));
  if (entry.width <= platform::kShownIconSide && entry.height <= platform::kShownIconSide) {
    return {};
  }
  return decodeEntry(entry).value_or(platform::Bitmap{});
}

platform::Result<platform::PicturePtr> decodeIcon(std::string_view bytes, const std::string& source) {
  const platform::IconChoice choice = platform::chooseIconImage(bytes);
  if (const auto* error = std::get_if<platform::IconError>(&choice)) {
    return refused(source, platform::describe(*error));
  }
  std::optional<platform::Bitmap> bitmap = decodeEntry(std::get<platform::IconImage>(choice));
  if (!bitmap) return refused(source, "the icon's PNG image cannot be decoded");
  return shown(atShownIconSize(std::move(*bitmap)), source, finerIcon(bytes));
}

bool withinSizeLimit(const QSize& size) {
  return size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide;
}

platform::Result<platform::PicturePtr> decodePicture(std::string_view bytes, const std::string& source) {
  QByteArray data = borrowed(bytes);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  // BMP is built into Qt: naming it spares loading every image-format plug-in to ask them.
  QImageReader reader(&buffer, bytes.starts_with("BM") ? QByteArray("bmp") : QByteArray());
  // Readers that cannot tell the size beforehand are held back by the allocation limit.
  if (!withinSizeLimit(reader.size())) return refused(source, "the picture is too large");
  QImage image;
  if (!reader.read(&image)) return refused(source, reader.errorString().toStdString());
  if (!withinSizeLimit(image.size())) return refused(source, "the picture is too large");
  return shown(toBitmap(image), source);
}

}  // namespace

// Qt keeps the limit for the whole process; every reader here wants the same one.
QtPictures::QtPictures() { QImageReader::setAllocationLimit(kAllocationLimitMb); }

platform::Result<platform::PicturePtr> QtPictures::load(const std::string& path) {
  const platform::FileBytes file = readPictureFile(path);
  if (file.state != platform::FileBytes::State::read) return refused(path, whyUnread(file.state));
  return decode(file.bytes, path);
}

platform::Result<platform::PicturePtr> QtPictures::decode(std::string_view bytes, const std::string& source) {
  return platform::hasIconHeader(bytes) ? decodeIcon(bytes, source) : decodePicture(bytes, source);
}

platform::FileBytes readPictureFile(const std::string& path) {
  return platform::readRegularFile(path, kMaxFileBytes);
}

std::optional<platform::Bitmap> decodeIconImage(const platform::IconImage& entry) {
  return decodeEntry(entry);
}

}  // namespace qt
