#pragma once

#include <QWidget>

#include "forms/gestures.h"

namespace qt {

class FreshPresses;

// Where Tab stops at a graphical control: a widget without looks of its own over the control,
// which takes the focus from the keyboard only and lets the mouse through to the surface
// beneath. While it has the focus from the keyboard it draws a dotted frame around the control,
// and Space or Return press the control as the left mouse button does; it is disabled while the control is
// drawn disabled, so that Tab passes it by.
class FocusStop final : public QWidget {
  Q_OBJECT

 public:
  FocusStop(forms::Control& control, FreshPresses& presses, QWidget* surface);

  forms::Control& control() const { return control_; }
  // Follows the control's place, visibility and looks; tells a screen reader what changed.
  void sync();
  // A click on the control, as the mouse gives it.
  void click();
  // The form is gone: the stop takes no more input, and its control is not to be read.
  void detach();
  bool detached() const { return detached_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  forms::Control& control_;
  FreshPresses& presses_;
  forms::KeyboardPress press_;
  bool detached_ = false;
  bool framed_ = false;
  bool enabled_ = true;
  QString name_;
};

}  // namespace qt
