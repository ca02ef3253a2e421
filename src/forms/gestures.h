#pragma once

#include <functional>
#include <utility>

#include "forms/control.h"
#include "forms/runtime.h"

namespace forms {

// Runs ACTION, which the user or the window system set off and which runs the program's
// handlers: a failure that leaves them, no trap of theirs having caught it, is reported through
// RUNTIME and goes no further.
void deliver(Runtime& runtime, const std::function<void()>& action);

// Runs a control's or a window's HANDLER, when it has one, with ARGUMENTS, as deliver does. The
// handler is a copy of its own: a handler may close the window that holds it.
template <class Handler, class... Arguments>
void fire(Runtime& runtime, Handler handler, Arguments&&... arguments) {
  if (handler) deliver(runtime, [&] { handler(std::forward<Arguments>(arguments)...); });
}

// The events of a left click at the control's centre, as the mouse gives them: mouse down,
// mouse up, click.
void clickControl(Control& control);
// The events of a double click at the control's centre: mouse down, mouse up, click,
// double-click and, while the window is still open, mouse up.
void doubleClickControl(Control& control);

// A control pressed from the keyboard as with the left mouse button: a key's press is the
// mouse down, its release the mouse up and the click; a press let go otherwise (the focus
// leaving, the window closing) is a mouse up without a click.
class KeyboardPress final {
 public:
  void press(Control& control);
  // Nothing of the control is used after the click: it may close the window.
  void release();
  void letGo();
  bool pressed() const { return pressed_ != nullptr; }

 private:
  Control* pressed_ = nullptr;
};

}  // namespace forms
