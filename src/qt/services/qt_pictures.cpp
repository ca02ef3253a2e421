#include "qt/services/qt_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <new>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>

#include "forms/types.h"
#include "platform/formats/icon_dib.h"
#include "platform/formats/icon_file.h"
#include "platform/formats/picture_file.h"
#include "platform/formats/regular_file.h"
#include "platform/system/gif_image.h"
#include "platform/system/icon_entry.h"
#include "platform/system/png_image.h"

namespace qt {

namespace {

constexpr int kMaxPictureSide = platform::kMaxPictureSide;
// Enough for one picture of the largest size at four bytes a pixel.
constexpr int kAllocationLimitMb = kMaxPictureSide * kMaxPictureSide * 4 / (1024 * 1024);
// Pages of huge pictures kept: some fifty of their shown parts at 352 x 352, four pages.
constexpr std::size_t kKeptPictureBytes = 24 * 1024 * 1024;

platform::Result<platform::PicturePtr> refused(const std::string& source, std::string_view why) {
  return platform::Failure{source + ": " + std::string(why)};
}

platform::Result<platform::PicturePtr> shown(platform::Picture picture) {
  return platform::PicturePtr(std::make_shared<const platform::Picture>(std::move(picture)));
}

std::timespec wallClock() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  return now;
}

// The scale of the finest screen, in device pixels to a logical pixel.
double finestScale() { return qGuiApp ? std::max(1.0, qGuiApp->devicePixelRatio()) : 1.0; }

// LARGEST, the side of the largest picture a control shows, in logical and device pixels.
platform::DrawnSide drawnSide(int largest) {
  return {largest, static_cast<int>(std::lround(largest * finestScale()))};
}

platform::Bitmap toBitmap(const QImage& image) {
  platform::Bitmap bitmap{image.width(), image.height(), {}};
  bitmap.argb.reserve(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    bitmap.argb.insert(bitmap.argb.end(), line, line + image.width());
  }
  return bitmap;
}

// BITMAP at the shown icon size, each pixel repeated or dropped, never blended; none when
// there is no memory for it.
std::optional<platform::Bitmap> atShownIconSize(platform::Bitmap bitmap) {
  constexpr int side = platform::kShownIconSide;
  if (bitmap.width == side && bitmap.height == side) return bitmap;
  const QImage image(reinterpret_cast<const uchar*>(bitmap.argb.data()), bitmap.width,
                     bitmap.height, bitmap.width * 4, QImage::Format_ARGB32);
  const QImage scaled = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
  if (scaled.isNull()) return std::nullopt;
  return toBitmap(scaled);
}

// The side in device pixels of an icon shown at the standard size on the finest screen.
int deviceIconSide() {
  return std::max(platform::kShownIconSide,
                  static_cast<int>(std::lround(platform::kShownIconSide * finestScale())));
}

// The entry chosen for the device size when it is larger than the standard size, decoded at
// its own size; an empty bitmap when there is none or it cannot be decoded, so the standard
// entry is drawn instead.
platform::Bitmap finerIcon(std::string_view bytes) {
  const int side = deviceIconSide();
  if (side == platform::kShownIconSide) return {};
  const platform::IconImage entry = *platform::chooseIconImage(bytes, side);
  if (entry.width <= platform::kShownIconSide && entry.height <= platform::kShownIconSide) {
    return {};
  }
  return platform::decodeIconEntry(entry).value_or(platform::Bitmap{});
}

platform::Result<platform::PicturePtr> decodeIcon(std::string_view bytes, const std::string& source) {
  const platform::Result<platform::IconImage> choice = platform::chooseIconImage(bytes);
  if (!choice) return refused(source, choice.cause());
  std::optional<platform::Bitmap> entry = platform::decodeIconEntry(*choice);
  if (!entry) return refused(source, "the icon's PNG image cannot be decoded");
  std::optional<platform::Bitmap> bitmap = atShownIconSize(std::move(*entry));
  if (!bitmap) return refused(source, "not enough memory for the picture");
  constexpr int side = platform::kShownIconSide;
  return shown({std::move(*bitmap), source, finerIcon(bytes), side, side});
}

platform::Result<platform::PicturePtr> decodeBitmapFile(const platform::IconImage& image,
                                                        const std::string& source,
                                                        platform::Keep keep, int largest) {
  const platform::DibRows dib(image);
  platform::PictureRows rows(image.width, image.height, drawnSide(largest), keep);
  std::vector<std::uint32_t> row(static_cast<std::size_t>(image.width));
  for (int y = 0; !rows.complete(); ++y) {
    dib.row(y, row.data());
    rows.add(row.data());
  }
  return shown(rows.take(source));
}

QByteArray borrowed(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool withinSizeLimit(const QSize& size) {
  return size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide;
}

// What a reader was asked to decode of a picture.
enum class Decoded { All, BitmapPart, ReducedWhole };

// Of a picture of SIZE larger than any control, only what KEEP needs, where the reader can
// decode just that (a JPEG's reader can): the part the bitmap keeps, or the whole at its
// reduced size. Other readers decode it all, and what is kept is taken from that.
Decoded askForWhatIsKept(QImageReader& reader, QSize size, platform::Keep keep, int largest) {
  const QRect part(0, 0, std::min(size.width(), largest), std::min(size.height(), largest));
  if (!size.isValid() || part.size() == size) return Decoded::All;
  if (keep == platform::Keep::Bitmap && reader.supportsOption(QImageIOHandler::ClipRect)) {
    reader.setClipRect(part);
    return Decoded::BitmapPart;
  }
  if (keep == platform::Keep::Whole && reader.supportsOption(QImageIOHandler::ScaledSize)) {
    const platform::ReducedSize reduced =
        platform::reducedSize(size.width(), size.height(), drawnSide(largest));
    reader.setScaledSize({reduced.width, reduced.height});
    return Decoded::ReducedWhole;
  }
  return Decoded::All;
}

// A picture in a format the program does not read itself, through Qt's image readers (and
// so their plug-ins), which allocate at most the allocation limit.
platform::Result<platform::PicturePtr> decodeOtherPicture(std::string_view bytes,
                                                          const std::string& source,
                                                          platform::Keep keep, int largest) {
  QByteArray data = borrowed(bytes);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // Readers that cannot tell the size beforehand are held back by the allocation limit.
  const QSize size = reader.size();
  if (!withinSizeLimit(size)) return refused(source, "the picture is too large");
  const Decoded decoded = askForWhatIsKept(reader, size, keep, largest);
  QImage image;
  if (!reader.read(&image)) return refused(source, reader.errorString().toStdString());
  if (!withinSizeLimit(image.size())) return refused(source, "the picture is too large");
  image.convertTo(QImage::Format_ARGB32);
  if (image.isNull()) return refused(source, "not enough memory for the picture");
  if (decoded == Decoded::ReducedWhole) {
    return shown({{}, source, toBitmap(image), size.width(), size.height()});
  }
  platform::PictureRows rows(image.width(), image.height(), drawnSide(largest), keep);
  for (int y = 0; !rows.complete(); ++y) {
    rows.add(reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)));
  }
  platform::Picture picture = rows.take(source);
  if (decoded == Decoded::BitmapPart) {
    std::tie(picture.width, picture.height) = std::pair(size.width(), size.height());
  }
  return shown(std::move(picture));
}

// The picture in BYTES, keeping what KEEP says of a picture larger than any control (whose
// largest side is LARGEST pixels); an icon is never larger.
platform::Result<platform::PicturePtr> decodeAny(std::string_view bytes, const std::string& source,
                                                 platform::Keep keep, int largest) {
  if (platform::hasIconHeader(bytes)) return decodeIcon(bytes, source);
  if (platform::isPng(bytes)) {
    return platform::decodePng(bytes, source, kMaxPictureSide, drawnSide(largest), keep);
  }
  if (platform::isGif(bytes)) {
    return platform::decodeGif(bytes, source, kMaxPictureSide, drawnSide(largest), keep);
  }
  if (const auto bitmap = platform::readBitmapFile(bytes)) {
    return decodeBitmapFile(*bitmap, source, keep, largest);
  }
  return decodeOtherPicture(bytes, source, keep, largest);
}

// The whole of the picture that the file at PATH held as BYTES, read from the file again;
// empty when the file no longer holds those bytes, or they cannot be decoded now.
platform::LaterBitmap wholeLater(const std::string& path, std::string_view bytes, int largest) {
  const std::size_t size = bytes.size();
  const std::size_t digest = std::hash<std::string_view>{}(bytes);
  return platform::LaterBitmap([path, size, digest, largest]() -> platform::Bitmap {
    try {
      const platform::Result<std::string> file = platform::readPictureFile(path);
      const bool same = file && file->size() == size &&
                        std::hash<std::string_view>{}(*file) == digest;
      if (!same) return {};
      const auto picture = decodeAny(*file, path, platform::Keep::Whole, largest);
      return picture ? *(*picture)->whole : platform::Bitmap{};
    } catch (const std::bad_alloc&) {
      return {};
    }
  });
}

// The picture in the file at PATH, which held BYTES. Of a picture larger than any control,
// only the part a control shows at its own size is decoded now, so that a page of them shows
// at once; its whole is read when it is first drawn stretched.
platform::Result<platform::PicturePtr> decodeFile(std::string_view bytes, const std::string& path,
                                                  int largest) {
  platform::Result<platform::PicturePtr> shownPart =
      decodeAny(bytes, path, platform::Keep::Bitmap, largest);
  if (!shownPart || !(*shownPart)->cut()) return shownPart;
  platform::Picture picture = **shownPart;
  picture.whole = wholeLater(path, bytes, largest);
  return shown(std::move(picture));
}

}  // namespace

// Qt keeps the limit for the whole process; every reader here wants the same one.
QtPictures::QtPictures(int largestShownTwips)
    : largestSide_(largestShownTwips / forms::kTwipsPerPixel), kept_(kKeptPictureBytes) {
  QImageReader::setAllocationLimit(kAllocationLimitMb);
}

platform::Result<platform::PicturePtr> QtPictures::load(const std::string& path) {
  try {
    if (const std::optional<platform::FileIdentity> now = platform::fileIdentity(path)) {
      if (platform::PicturePtr kept = kept_.find(path, *now)) return kept;
    }
    const platform::Result<platform::IdentifiedFile> file =
        platform::readIdentifiedFile(path, platform::kMaxPictureFileBytes);
    if (!file) return platform::Failure{file.cause(), file.error()};
    platform::Result<platform::PicturePtr> picture = decodeFile(file->bytes, path, largestSide_);
    if (picture && (*picture)->cut()) kept_.keep(path, file->identity, *picture, wallClock());
    return picture;
  } catch (const std::bad_alloc&) {
    return refused(path, "not enough memory to read the file");
  }
}

platform::Result<platform::PicturePtr> QtPictures::decode(std::string_view bytes, const std::string& source) {
  try {
    return decodeAny(bytes, source, platform::Keep::Both, largestSide_);
  } catch (const std::bad_alloc&) {
    return refused(source, "not enough memory for the picture");
  }
}

}  // namespace qt
