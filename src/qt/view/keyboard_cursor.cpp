#include "qt/view/keyboard_cursor.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace qt {

KeyboardCursor::KeyboardCursor(forms::Form& form, const SlotGrid& grid, QWidget* surface)
    : columns_(grid.columns), surface_(surface) {
  for (int index = 0; forms::Control* slot = form.find(grid.array, index); ++index) {
    slots_.push_back(slot);
  }
}

bool KeyboardCursor::showsPicture(int index) const {
  if (index < 0 || index >= static_cast<int>(slots_.size())) return false;
  const forms::Control& slot = *slots_[index];
  return slot.visible() && slot.picture() != nullptr;
}

bool KeyboardCursor::settle() {
  for (int index = index_; index >= 0; --index) {
    if (showsPicture(index)) return index_ = index, true;
  }
  for (int index = index_ + 1; index < static_cast<int>(slots_.size()); ++index) {
    if (showsPicture(index)) return index_ = index, true;
  }
  return false;
}

bool KeyboardCursor::move(Key key) {
  int step = 0;
  switch (key) {
    case Key::Left:
      step = -1;
      break;
    case Key::Right:
      step = 1;
      break;
    case Key::Up:
      step = -columns_;
      break;
    case Key::Down:
      step = columns_;
      break;
    default:
      return false;
  }
  if (!settle()) return true;
  if (framed_ && showsPicture(index_ + step)) index_ += step;
  setFramed(true);
  surface_->update();
  return true;
}

forms::Control* KeyboardCursor::current() { return settle() ? slots_[index_] : nullptr; }

const forms::Control* KeyboardCursor::framed() { return framed_ ? current() : nullptr; }

void KeyboardCursor::setFramed(bool on) {
  if (framed_ == on) return;
  framed_ = on;
  // Presses are watched only while the frame is drawn.
  if (on) {
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
  }
}

bool KeyboardCursor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == surface_->window()) {
      setFramed(false);
      surface_->update();
    }
  }
  return false;
}

}  // namespace qt
