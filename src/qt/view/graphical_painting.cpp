/*
 * Draws controls that have no widget of their own onto their container's surface, placed in that
 * container's pixels. paintGraphical picks a routine by the control's kind and draws nothing for
 * other kinds. The routines share the caller's painter, so they set the pen, brush or font they
 * need instead of relying on what the last one left.
 */
#include "qt/view/graphical_painting.h"

#include <QPainter>
#include <algorithm>

#include "qt/view/colours.h"
#include "qt/view/picture_drawing.h"
#include "qt/view/pixels.h"
#include "qt/view/window_fonts.h"

namespace qt {

namespace {

void paintImage(QPainter& painter, const forms::Control& control) {
  QRect box = pixelRect(control);
  if (const forms::PicturePtr& picture = control.picture()) {
    const QSize own(picture->width, picture->height);
    painter.save();
    // Without stretch, a picture larger than the box is cut at its edges; the restore below lifts
    // the clip, which would otherwise cut later drawing too.
    painter.setClipRect(box);
    drawPicture(painter, control.stretch() ? box : QRect(box.topLeft(), own), *picture);
    painter.restore();
  }
  if (control.borderStyle() == 1) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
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
  // A one-pixel outline reaches one pixel past the rectangle's width and height: a 40 by 20
  // control at 0,0 gives a 39 by 19 box, and a circle in it has side 19 and starts at 10,0.
  QRect box = pixelRect(control).adjusted(0, 0, -1, -1);
  painter.setPen(QPen(colourOf(control.borderColor()), 1));
  painter.setBrush(control.solidFill() ? QBrush(colourOf(control.fillColor())) : Qt::NoBrush);
  if (control.shape() == forms::ShapeKind::Circle) {
    // A circle is the largest one centred in the box.
    int side = std::min(box.width(), box.height());
    painter.drawEllipse(QRect(box.center().x() - side / 2, box.center().y() - side / 2, side,
                              side));
  } else {
    painter.drawRect(box);
  }
}

void paintLine(QPainter& painter, const forms::Control& control) {
  QPen pen(colourOf(control.borderColor()), control.lineWidth());
  // Qt's default square cap would lengthen a thick line by half its width at both ends.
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

}  // namespace qt
