#include "qt/qt_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "forms/error.h"
#include "platform/icon_dib.h"
#include "platform/icon_file.h"
#include "platform/regular_file.h"

namespace qt {

namespace {

constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
constexpr int kMaxPictureSide = 4096;
// Enough for one picture of the largest size at four bytes a pixel.
constexpr int kAllocationLimitMb = kMaxPictureSide * kMaxPictureSide * 4 / (1024 * 1024);

[[noreturn]] void fail(const std::string& source, std::string_view why) {
  throw forms::Error(source + ": " + std::string(why));
}

std::string readFile(const std::string& path) {
  platform::FileBytes file = platform::readRegularFile(path, kMaxFileBytes);
  switch (file.state) {
    case platform::FileBytes::State::read:
      return std::move(file.bytes);
    case platform::FileBytes::State::tooLarge:
      fail(path, "the file is too large for a picture");
    case platform::FileBytes::State::missing:
      fail(path, "the file cannot be opened");
    case platform::FileBytes::State::unreadable:
      break;
  }
  fail(path, "the file cannot be read");
}

QByteArray borrowed(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

forms::Bitmap toBitmap(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  forms::Bitmap bitmap{argb.width(), argb.height(), {}};
  bitmap.argb.reserve(static_cast<std::size_t>(argb.width()) * argb.height());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    bitmap.argb.insert(bitmap.argb.end(), line, line + argb.width());
  }
  return bitmap;
}

forms::Bitmap atShownIconSize(forms::Bitmap bitmap) {
  constexpr int side = platform::kShownIconSide;
  if (bitmap.width == side && bitmap.height == side) return bitmap;
  const QImage image(reinterpret_cast<const uchar*>(bitmap.argb.data()), bitmap.width,
                     bitmap.height, bitmap.width * 4, QImage::Format_ARGB32);
  return toBitmap(image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

forms::Bitmap decodePngEntry(const platform::IconImage& entry, const std::string& source) {
  const QImage image = QImage::fromData(borrowed(entry.data), "PNG");
  if (image.isNull() || image.width() != entry.width || image.height() != entry.height) {
    fail(source, "the icon's PNG image cannot be decoded");
  }
  return toBitmap(image);
}

forms::Bitmap decodeEntry(const platform::IconImage& entry, const std::string& source) {
  return entry.kind == platform::IconImageKind::Png ? decodePngEntry(entry, source)
                                                    : platform::decodeIconDib(entry);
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
forms::Bitmap finerIcon(std::string_view bytes, const std::string& source) {
  const int side = deviceIconSide();
  if (side == platform::kShownIconSide) return {};
  const auto entry = std::get<platform::IconImage>(platform::chooseIconImage(bytes, side));
  if (entry.width <= platform::kShownIconSide && entry.height <= platform::kShownIconSide) {
    return {};
  }
  try {
    return decodeEntry(entry, source);
  } catch (const forms::Error&) {
    return {};
  }
}

forms::Picture decodeIcon(std::string_view bytes, const std::string& source) {
  const platform::IconChoice choice = platform::chooseIconImage(bytes);
  if (const auto* error = std::get_if<platform::IconError>(&choice)) {
    fail(source, platform::describe(*error));
  }
  const auto& entry = std::get<platform::IconImage>(choice);
  return {atShownIconSize(decodeEntry(entry, source)), source, finerIcon(bytes, source)};
}

bool withinSizeLimit(const QSize& size) {
  return size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide;
}

forms::Bitmap decodePicture(std::string_view bytes, const std::string& source) {
  QByteArray data = borrowed(bytes);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  // BMP is built into Qt: naming it spares loading every image-format plug-in to ask them.
  QImageReader reader(&buffer, bytes.starts_with("BM") ? QByteArray("bmp") : QByteArray());
  // Readers that cannot tell the size beforehand are held back by the allocation limit.
  if (!withinSizeLimit(reader.size())) fail(source, "the picture is too large");
  QImage image;
  if (!reader.read(&image)) fail(source, reader.errorString().toStdString());
  if (!withinSizeLimit(image.size())) fail(source, "the picture is too large");
  return toBitmap(image);
}

}  // namespace

// Qt keeps the limit for the whole process; every reader here wants the same one.
QtPictures::QtPictures() { QImageReader::setAllocationLimit(kAllocationLimitMb); }

forms::PicturePtr QtPictures::load(const std::string& path) { return decode(readFile(path), path); }

forms::PicturePtr QtPictures::decode(std::string_view bytes, const std::string& source) {
  return std::make_shared<const forms::Picture>(
      platform::hasIconHeader(bytes) ? decodeIcon(bytes, source)
                                     : forms::Picture{decodePicture(bytes, source), source, {}});
}

}  // namespace qt
