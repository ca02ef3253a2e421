#include "qt/view/picture_drawing.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "qt/images/bitmap_image.h"

namespace qt {

namespace {

// TARGET in device pixels, its edges on the device pixels nearest to them.
QRect deviceRect(const QRect& target, qreal scale) {
  auto device = [scale](int logical) { return static_cast<int>(std::lround(logical * scale)); };
  const QPoint topLeft(device(target.left()), device(target.top()));
  return {topLeft, QSize(device(target.left() + target.width()) - topLeft.x(),
                         device(target.top() + target.height()) - topLeft.y())};
}

// The part of each of the SOURCE picture pixels in a row that falls into device pixel J of
// COUNT, in units of 1 / COUNT picture pixel: the weights of one device pixel add up to SOURCE.
struct Share {
  int from;
  long weight;
};

std::vector<std::vector<Share>> sharesOf(int source, int count) {
  std::vector<std::vector<Share>> shares(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) {
    const long begin = static_cast<long>(j) * source, end = begin + source;
    auto& pixel = shares[static_cast<std::size_t>(j)];
    for (long i = begin / count; i * count < end; ++i) {
      const long overlap = std::min(end, (i + 1) * count) - std::max(begin, i * count);
      if (overlap > 0) pixel.push_back({static_cast<int>(i), overlap});
    }
  }
  return shares;
}

// The premultiplied pixels of SHARES, mixed by their weights out of TOTAL.
template <typename PixelAt>
QRgb mixed(const std::vector<Share>& shares, long total, PixelAt pixelAt) {
  long alpha = 0, red = 0, green = 0, blue = 0;
  for (const Share& share : shares) {
    const QRgb pixel = pixelAt(share.from);
    alpha += share.weight * qAlpha(pixel);
    red += share.weight * qRed(pixel);
    green += share.weight * qGreen(pixel);
    blue += share.weight * qBlue(pixel);
  }
  auto part = [total](long sum) { return static_cast<int>((sum + total / 2) / total); };
  return qRgba(part(red), part(green), part(blue), part(alpha));
}

// SOURCE at SIZE. Each device pixel takes the picture pixels it covers, each by the part of it
// that it covers: every picture pixel gets the same share of the device pixels, and only a
// device pixel that a picture pixel's edge crosses is a blend. A whole-number enlargement is
// therefore a plain repetition of each pixel, which Qt's own scaling does faster.
QImage pixelArtAt(const QImage& source, const QSize& size) {
  if (source.size() == size) return source;
  if (size.width() % source.width() == 0 && size.height() % source.height() == 0) {
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  const QImage from = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const auto across = sharesOf(from.width(), size.width());
  const auto down = sharesOf(from.height(), size.height());
  QImage wide(size.width(), from.height(), QImage::Format_ARGB32_Premultiplied);
  QImage result(size, QImage::Format_ARGB32_Premultiplied);
  if (from.isNull() || wide.isNull() || result.isNull()) return {};
  for (int y = 0; y < from.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(wide.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      out[x] = mixed(across[static_cast<std::size_t>(x)], from.width(),
                     [in](int i) { return in[i]; });
    }
  }
  for (int y = 0; y < size.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      out[x] = mixed(down[static_cast<std::size_t>(y)], from.height(), [&wide, x](int i) {
        return reinterpret_cast<const QRgb*>(wide.constScanLine(i))[x];
      });
    }
  }
  return result;
}

}  // namespace

void drawPicture(QPainter& painter, const QRect& target, const forms::Picture& picture) {
  const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const bool atOwnSize = target.size() == QSize(picture.width, picture.height);
  // Asked for only when it is drawn from: a large picture's whole may be read only then.
  const bool wantsWhole = picture.cut() ? !atOwnSize : scale > 1;
  const bool fromWhole = wantsWhole && !picture.whole->argb.empty();
  const forms::Bitmap& bitmap = fromWhole ? *picture.whole : picture.bitmap;
  // A cut bitmap is the picture's top-left part at its own size.
  const QRect drawn =
      picture.cut() && !fromWhole ? QRect(target.topLeft(), QSize(bitmap.width, bitmap.height))
                                  : target;
  const QRect device = deviceRect(drawn, scale);
  if (bitmap.argb.empty() || device.isEmpty()) return;
  const QImage image = imageOf(bitmap);
  if (image.isNull()) return;
  const QImage scaled = pixelArtAt(image, device.size());
  if (scaled.isNull()) return;
  painter.save();
  // In device pixels from here, so that each pixel drawn lands on a whole device pixel.
  painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale), true);
  painter.drawImage(device.topLeft(), scaled);
  painter.restore();
}

}  // namespace qt
