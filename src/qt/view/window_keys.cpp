#include "qt/view/window_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "forms/runtime.h"
#include "qt/view/gestures.h"

namespace qt {

std::optional<Key> keyOf(const QKeyEvent& event) {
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

WindowKeys::WindowKeys(forms::Form& form, const WindowAccess& access, QWidget* surface)
    : form_(form), access_(access) {
  if (access.grid) cursor_ = std::make_unique<KeyboardCursor>(form, *access.grid, surface);
}

forms::Control* WindowKeys::target(const KeyBinding& binding) const {
  if (binding.control.empty()) return cursor_ ? cursor_->current() : nullptr;
  forms::Form* window = form_.runtime().existing(binding.window);
  return window ? window->find(binding.control) : nullptr;
}

bool WindowKeys::press(const QKeyEvent& event, bool onPanel) {
  const std::optional<Key> key = keyOf(event);
  if (!key) return false;
  if (onPanel && cursor_ && cursor_->move(*key)) return true;
  for (const KeyBinding& binding : access_.keys) {
    if (binding.key != *key || (binding.control.empty() && !onPanel)) continue;
    // Nothing of this window is used after the gesture: it may close the window.
    if (forms::Control* control = target(binding)) {
      if (binding.gesture == Gesture::DoubleClick) {
        doubleClickControl(*control);
      } else {
        clickControl(*control);
      }
    }
    return true;
  }
  return false;
}

}  // namespace qt
