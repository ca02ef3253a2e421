#include "qt/view/drag_out.h"

#include <QBuffer>
#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "qt/images/bitmap_image.h"

namespace qt {

namespace {

bool allowed = true;

QByteArray pngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The picture as a screen of more device pixels draws it at its own size: from an icon's finer
// entry when it has one, from the part that a control shows of a picture larger than any.
QPixmap dragPicture(const forms::Picture& picture) {
  if (picture.cut() || picture.whole->argb.empty()) {
    return QPixmap::fromImage(imageOf(picture.bitmap));
  }
  QPixmap finer = QPixmap::fromImage(imageOf(*picture.whole));
  finer.setDevicePixelRatio(static_cast<double>(picture.whole->width) / picture.bitmap.width);
  return finer;
}

}  // namespace

bool outsideWindow(const QWidget& widget, QPoint point) {
  const QWidget* window = widget.window();
  return !window->rect().contains(widget.mapTo(window, point));
}

void dragOut(QWidget& source, const forms::DraggedFile& file) {
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile(QString::fromStdString(file.path))});
  auto* drag = new QDrag(&source);
  if (file.picture) {
    const forms::Bitmap& bitmap = file.picture->bitmap;
    data->setData(QStringLiteral("image/png"), pngOf(imageOf(bitmap)));
    drag->setPixmap(dragPicture(*file.picture));
    drag->setHotSpot(QPoint(bitmap.width / 2, bitmap.height / 2));
  }
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
}

void allowDragOut(bool on) { allowed = on; }

bool dragOutAllowed() { return allowed; }

}  // namespace qt
