/*
 * Translates mouse buttons between Qt's and the runtime's by naming each constant, so neither side
 * depends on the other's bit values; a button without a counterpart is dropped from a sum.
 */
#include "qt/view/forms_events.h"

#include "forms/types.h"

namespace qt {

int formsButtons(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? forms::kLeftButton : 0) |
         (buttons & Qt::RightButton ? forms::kRightButton : 0) |
         (buttons & Qt::MiddleButton ? forms::kMiddleButton : 0);
}

// No bits give no button, whereas qtButton() falls back to the left one.
Qt::MouseButtons qtButtons(int buttons) {
  Qt::MouseButtons result;
  if (buttons & forms::kLeftButton) result |= Qt::LeftButton;
  if (buttons & forms::kRightButton) result |= Qt::RightButton;
  if (buttons & forms::kMiddleButton) result |= Qt::MiddleButton;
  return result;
}

Qt::MouseButton qtButton(int button) {
  switch (button) {
    case forms::kRightButton:
      return Qt::RightButton;
    case forms::kMiddleButton:
      return Qt::MiddleButton;
    default:
      return Qt::LeftButton;
  }
}

}  // namespace qt
