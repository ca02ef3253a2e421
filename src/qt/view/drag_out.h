#pragma once

#include <QPoint>

#include "forms/types.h"

class QWidget;

namespace qt {

// True when POINT of WIDGET lies outside the top-level window that holds it.
bool outsideWindow(const QWidget& widget, QPoint point);

// Drags the file to another program from SOURCE: the file as text/uri-list and, when there is
// one, its picture as image/png (at its size in logical pixels, as the clipboard has it) and
// as the drag's picture. Returns when the drag has ended.
void dragOut(QWidget& source, const forms::DraggedFile& file);

// A drag to another program starts only in a run whose input comes from the window system:
// the scripted runner turns it off, since no window system would end a drag it started.
void allowDragOut(bool allowed);
bool dragOutAllowed();

}  // namespace qt
