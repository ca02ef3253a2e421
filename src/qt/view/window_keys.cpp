#include "qt/view/window_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "forms/gestures.h"
#include "forms/key_targets.h"
#include "forms/runtime.h"
#include "forms/user_actions.h"

namespace qt {

namespace {

// A character that starts a file's name, typed without Ctrl or Alt; not the space and the plus
// sign, which are keys of their own.
std::optional<char> letterOf(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.size() != 1 || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return std::nullopt;
  }
  const char16_t c = text.front().unicode();
  if (c <= u' ' || c >= 0x7F || c == u'+') return std::nullopt;
  return static_cast<char>(c);
}

// Runs the gesture that KEY stands for on CONTROL. A page turned from the keyboard takes GRID's
// cursor, and a screen reader, to its first icon.
void runGesture(forms::Control& control, forms::Key key, KeyboardCursor* grid) {
  if (control.key().gesture == forms::Gesture::DoubleClick) {
    forms::doubleClickControl(control);
  } else {
    forms::clickControl(control);
  }
  if ((key == forms::Key::PageUp || key == forms::Key::PageDown) && grid) grid->toFirst();
}

}  // namespace

std::optional<forms::Key> keyOf(const QKeyEvent& event) {
  using forms::Key;
  if (event.matches(QKeySequence::Copy)) return Key::Copy;
  if (event.key() == Qt::Key_F4 && event.modifiers() == Qt::AltModifier) return Key::Close;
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
    case Qt::Key_F6:
      return Key::NextWindow;
    default:
      return std::nullopt;
  }
}

WindowKeys::WindowKeys(forms::Form& form, QWidget* surface, FreshPresses& presses)
    : form_(form), presses_(presses) {
  if (KeyboardCursor::hasGrid(form)) cursor_ = std::make_unique<KeyboardCursor>(form, surface);
}

bool WindowKeys::press(const QKeyEvent& event, bool onPanel) {
  using forms::Key;
  if (onPanel && cursor_ && form_.onFind && find(event)) return true;
  const std::optional<Key> key = keyOf(event);
  if (!key) return false;
  if (*key == Key::NextWindow || *key == Key::Close) {
    if (presses_.fresh(event)) moveOrClose(*key);
    return true;
  }
  // The grid's own keys work from a panel of its window, and anywhere in a window it lends them to.
  KeyboardCursor* grid = cursor_ ? (onPanel ? cursor_.get() : nullptr) : KeyboardCursor::lentTo(form_);
  // A held arrow key moves on, as in a list.
  if (grid && grid->move(*key)) return true;
  const bool onSlot = onPanel && cursor_ && (*key == Key::Return || *key == Key::Space);
  forms::Control* control = onSlot ? cursor_->current() : forms::keyTarget(form_, *key);
  if (!control && !onSlot) return false;
  if (!control || !presses_.fresh(event)) return true;
  // Nothing of this window is used after the gesture: it may close the window.
  runGesture(*control, *key, cursor_ ? cursor_.get() : KeyboardCursor::lentTo(form_));
  return true;
}

bool WindowKeys::find(const QKeyEvent& event) {
  const std::optional<char> letter = letterOf(event);
  const bool back = event.key() == Qt::Key_Backspace && event.modifiers() == Qt::NoModifier;
  if (!letter && !back) return false;
  if (!presses_.fresh(event)) return true;
  std::string start = letter ? typed_.with(*letter, event.timestamp()) : typed_.shortened();
  if (start.empty()) {
    typed_.keep(start, event.timestamp());
    return true;
  }
  if (const std::optional<int> slot = forms::findByName(form_, start)) {
    typed_.keep(std::move(start), event.timestamp());
    cursor_->moveTo(*slot);
  }
  return true;
}

void WindowKeys::moveOrClose(forms::Key key) {
  if (key == forms::Key::Close) return forms::closeWindow(form_);
  if (forms::Form* next = form_.runtime().nextShown(form_)) next->setFocus();
}

}  // namespace qt
