#include "qt/view/window_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "forms/runtime.h"
#include "qt/view/gestures.h"

namespace qt {

namespace {

bool answers(const forms::Control& control, forms::Key key) { return control.key().key == key; }

// True when the control lends its key to WINDOW.
bool lendsTo(const forms::Control& control, const forms::Form& window) {
  const forms::KeyGesture& key = control.key();
  return key.alsoIn && key.alsoIn().name == window.name();
}

}  // namespace

std::optional<forms::Key> keyOf(const QKeyEvent& event) {
  using forms::Key;
  if (event.matches(QKeySequence::Copy)) return Key::Copy;
  // The keypad's keys are the same keys; a plus sign takes the shift key on many layouts.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (event.key() == Qt::Key_Plus && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
    return Key::Plus;
  }
  if (modifiers != Qt::NoModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Return;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_PageUp:
      return Key::PageUp;
    case Qt::Key_PageDown:
      return Key::PageDown;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_F1:
      return Key::Help;
    default:
      return std::nullopt;
  }
}

WindowKeys::WindowKeys(forms::Form& form, QWidget* surface, FreshPresses& presses)
    : form_(form), presses_(presses) {
  if (KeyboardCursor::hasGrid(form)) cursor_ = std::make_unique<KeyboardCursor>(form, surface);
}

forms::Control* WindowKeys::target(forms::Key key) const {
  for (const auto& control : form_.controls()) {
    if (answers(*control, key)) return control.get();
  }
  for (forms::Form* other : form_.runtime().existingForms()) {
    if (other == &form_) continue;
    for (const auto& control : other->controls()) {
      if (answers(*control, key) && lendsTo(*control, form_)) return control.get();
    }
  }
  return nullptr;
}

bool WindowKeys::press(const QKeyEvent& event, bool onPanel) {
  const std::optional<forms::Key> key = keyOf(event);
  if (!key) return false;
  // A held arrow key moves on, as in a list.
  if (onPanel && cursor_ && cursor_->move(*key)) return true;
  const bool onSlot = onPanel && cursor_ && (*key == forms::Key::Return || *key == forms::Key::Space);
  forms::Control* control = onSlot ? cursor_->current() : target(*key);
  if (!control && !onSlot) return false;
  if (!control || !presses_.fresh(event)) return true;
  // Nothing of this window is used after the gesture: it may close the window.
  if (control->key().gesture == forms::Gesture::DoubleClick) {
    doubleClickControl(*control);
  } else {
    clickControl(*control);
  }
  return true;
}

}  // namespace qt
