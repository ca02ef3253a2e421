#pragma once

#include <Qt>
#include <utility>

namespace qt {

// Runs a control's or a window's HANDLER, when it has one, with ARGUMENTS. The handler is a
// copy of its own: a handler may close the window that holds it.
template <class Handler, class... Arguments>
void fire(Handler handler, Arguments&&... arguments) {
  if (handler) handler(std::forward<Arguments>(arguments)...);
}

// The forms runtime's mouse buttons (forms::MouseButton, summed) of Qt's, and Qt's of them.
int formsButtons(Qt::MouseButtons buttons);
Qt::MouseButtons qtButtons(int buttons);
// Qt's button of one of the runtime's, the left one for any other code.
Qt::MouseButton qtButton(int button);

}  // namespace qt
