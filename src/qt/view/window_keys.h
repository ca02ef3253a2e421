#pragma once

#include <memory>
#include <optional>

#include "forms/form.h"
#include "forms/typed_start.h"
#include "qt/view/fresh_presses.h"
#include "qt/view/keyboard_cursor.h"

class QKeyEvent;
class QWidget;

namespace qt {

// The key that a key press is, when it is one that windows answer to.
std::optional<forms::Key> keyOf(const QKeyEvent& event);

// The keys of one window, as the layouts give them: each runs the gesture of the mouse that it
// stands for, on a control of this window or on one that another window lends it.
class WindowKeys final {
 public:
  // SURFACE draws the window's slot grid, when it has one; PRESSES tells a press from its
  // repeats, which run no gesture.
  WindowKeys(forms::Form& form, QWidget* surface, FreshPresses& presses);

  // Runs what the key stands for; false when the window does not answer to it. The arrows and
  // the keys of the slot under the cursor work only ON_PANEL: with the focus on a panel, not
  // in a list or on a button, which have keys of their own.
  bool press(const QKeyEvent& event, bool onPanel);
  // The keyboard cursor of the slot grid, nullptr when the window has none.
  KeyboardCursor* cursor() const { return cursor_.get(); }

 private:
  // F6 gives the focus to the program's other window, Alt+F4 closes this one.
  void moveOrClose(forms::Key key);
  // A letter typed, or Backspace, to find an entry of the grid by the start of its name; false
  // for any other key.
  bool find(const QKeyEvent& event);

  forms::Form& form_;
  FreshPresses& presses_;
  std::unique_ptr<KeyboardCursor> cursor_;
  forms::TypedStart typed_;
};

}  // namespace qt
