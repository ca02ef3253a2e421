/*
 * Paints image, label, shape and line controls, and converts the forms' units, colours, fonts and
 * bitmaps into Qt's. paintGraphical picks the routine for a control's kind. Positions go through
 * the same rounding from twips to pixels as in hits, so the mouse finds a control where it is
 * drawn.
 */
#include "qt/painting.h"

#include <QPainter>
#include <cmath>

namespace qt {

int pixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / forms::kTwipsPerPixel));
}

// Position and size are rounded separately: a control 10.5 pixels from the left and 10.5 wide gets
// 11 and 11, and so ends at 22, not 21.
QRect pixelRect(const forms::Control& control) {
  return {pixels(control.left()), pixels(control.top()), pixels(control.width()),
          pixels(control.height())};
}

QColor colourOf(forms::Colour colour) {
  // Red sits in the lowest byte, so 0x0000FF is pure red, not blue.
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void installFontSubstitutes() {
  QFont::insertSubstitutions("ＭＳ ゴシック", {"IPAGothic", "IPAゴシック", "Droid Sans Fallback"});
  QFont::insertSubstitutions("System", {"DejaVu Sans", "Nimbus Sans"});
  QFont::insertSubstitutions("Terminal", {"DejaVu Sans Mono", "Noto Mono", "Nimbus Mono PS"});
}

// A size in pixels keeps the text independent of the screen's own resolution: 9 points become 12
// pixels, 10 become 13.
QFont fontOf(const forms::Font& font) {
  QFont result(QString::fromStdString(font.name));
  // Point sizes are laid out for 96 dots per inch.
  result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
  // The System font of the original desktop is always bold.
  result.setBold(font.bold || font.name == "System");
  return result;
}

// The pixels are copied, so the image may outlive the bitmap. argb must hold width times height
// values, row after row from the top.
QImage imageOf(const forms::Bitmap& bitmap) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    std::copy_n(bitmap.argb.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width,
                bitmap.width, row);
  }
  return image;
}

namespace {

void paintImage(QPainter& painter, const forms::Control& control) {
  QRect box = pixelRect(control);
  if (control.picture()) {
    QImage image = imageOf(control.picture()->bitmap);
    painter.save();
    // Cuts off what an unstretched picture larger than the control would draw outside its box.
    painter.setClipRect(box);
    if (control.stretch()) {
      painter.drawImage(box, image);
    } else {
      painter.drawImage(box.topLeft(), image);
    }
    painter.restore();
  }
  if (control.borderStyle() == 1) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's size each way, so 31 by 31
    // fills a box of 32 by 32.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
  }
}

void paintLabel(QPainter& painter, const forms::Control& control) {
  QRect box = pixelRect(control);
  painter.fillRect(box, colourOf(control.backColor()));
  painter.setPen(colourOf(control.foreColor()));
  painter.setFont(fontOf(control.font()));
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromStdString(control.caption()));
}

void paintShape(QPainter& painter, const forms::Control& control) {
  QRect box = pixelRect(control).adjusted(0, 0, -1, -1);
  painter.setPen(QPen(colourOf(control.borderColor()), 1));
  painter.setBrush(control.solidFill() ? QBrush(colourOf(control.fillColor())) : Qt::NoBrush);
  if (control.shape() == forms::ShapeKind::Circle) {
    // A circle is the largest one centred in the box.
    int side = std::min(box.width(), box.height());
    // A control of 40 by 20 at 0, 0 leaves a box of 39 by 19, so the side is 19 and the circle
    // starts at 10, 0.
    painter.drawEllipse(QRect(box.center().x() - side / 2, box.center().y() - side / 2, side,
                              side));
  } else {
    painter.drawRect(box);
  }
}

void paintLine(QPainter& painter, const forms::Control& control) {
  QPen pen(colourOf(control.borderColor()), control.lineWidth());
  // Qt's default square cap would lengthen the line by half its width at each end.
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.drawLine(QPoint(pixels(control.x1()), pixels(control.y1())),
                   QPoint(pixels(control.x2()), pixels(control.y2())));
}

}  // namespace

void paintGraphical(QPainter& painter, const forms::Control& control) {
  switch (control.kind()) {
    case forms::ControlKind::Image:
      return paintImage(painter, control);
    case forms::ControlKind::Label:
      return paintLabel(painter, control);
    case forms::ControlKind::Shape:
      return paintShape(painter, control);
    case forms::ControlKind::Line:
      return paintLine(painter, control);
    default:
      return;
  }
}

bool hits(const forms::Control& control, QPoint point) {
  // A disabled control lets the mouse through, just as a hidden one does.
  if (!control.visible() || !control.enabled()) return false;
  // Lines and shapes are drawings only: the mouse goes through them to what lies beneath.
  if (control.kind() == forms::ControlKind::Line || control.kind() == forms::ControlKind::Shape) {
    return false;
  }
  return pixelRect(control).contains(point);
}

}  // namespace qt
