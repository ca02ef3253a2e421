#include "qt/view/drag_out.h"

#include <QBuffer>
#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "qt/view/painting.h"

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
    const QImage image = imageOf(file.picture->bitmap);
    data->setData(QStringLiteral("image/png"), pngOf(image));
    drag->setPixmap(QPixmap::fromImage(image));
    drag->setHotSpot(QPoint(image.width() / 2, image.height() / 2));
  }
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
}

void allowDragOut(bool on) { allowed = on; }

bool dragOutAllowed() { return allowed; }

}  // namespace qt
