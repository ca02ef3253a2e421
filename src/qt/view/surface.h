#pragma once

#include <QHelpEvent>
#include <QWidget>

#include "forms/form.h"
#include "forms/pointer.h"

namespace qt {

class KeyboardCursor;

// The drawing surface of a window's client area, a picture box or a frame: it paints its
// background and the graphical controls it holds, and gives the mouse to the graphical control
// under the pointer, or to its own control.
class Surface final : public QWidget {
  Q_OBJECT

 public:
  // OWNER is the picture box or frame it draws, nullptr for the window's client area.
  Surface(forms::Form& form, forms::Control* owner, QWidget* parent);

  forms::Control* owner() const { return owner_; }
  forms::Form& form() const { return form_; }
  // The cursor whose frame this surface draws around a slot.
  void setKeyboardCursor(KeyboardCursor* cursor) { cursor_ = cursor; }
  const KeyboardCursor* keyboardCursor() const { return cursor_; }
  bool detached() const { return detached_; }
  // The graphical control under the point, front first, or the owner.
  forms::Control* controlAt(QPoint point) const;
  // The window let go of the mouse (its focus or the pointer's grab lost): a press ends unclicked.
  void letGo();
  // The form is gone: from now on the surface draws nothing and takes no input.
  void detach();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void paintBackground(QPainter& painter);
  void paintKeyboardCursor(QPainter& painter);
  // Shows the tooltip of the control under the point: a slot's of its file, any other's own.
  void showToolTip(const QHelpEvent& event);

  forms::Form& form_;
  forms::Control* owner_;
  KeyboardCursor* cursor_ = nullptr;
  forms::Pointer pointer_;
  bool detached_ = false;
};

}  // namespace qt
