/*
 * Plays clicks and key presses on a control as the mouse events a pointer would cause, aimed at
 * the control's centre. A key press spans two calls: press() remembers the control, then release()
 * or letGo() ends it.
 */
#include "forms/gestures.h"

#include <exception>
#include <string>

#include "forms/form.h"
#include "forms/runtime.h"

namespace forms {

namespace {

MouseEvent centreOf(const Control& control) {
  return {kLeftButton, 0, control.width() / 2, control.height() / 2};
}

bool stillOpen(Runtime& runtime, const std::string& window, const Form* form) {
  return runtime.existing(window) == form;
}

}  // namespace

void deliver(Runtime& runtime, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    runtime.reportFailure(failure.what());
  }
}

void clickControl(Control& control) {
  Runtime& runtime = control.form().runtime();
  const MouseEvent event = centreOf(control);
  auto onClick = control.onClick;
  fire(runtime, control.onMouseDown, event);
  fire(runtime, control.onMouseUp, event);
  fire(runtime, onClick);
}

void doubleClickControl(Control& control) {
  Form* form = &control.form();
  Runtime& runtime = form->runtime();
  const std::string window = form->name();
  const MouseEvent event = centreOf(control);
  // Copied before the click, because its handlers may close the window and destroy the control
  // along with its handlers.
  auto onMouseUp = control.onMouseUp;
  auto onDblClick = control.onDblClick;
  clickControl(control);
  fire(runtime, onDblClick);
  // The window is looked up by name and only its address is compared, so a destroyed form is not
  // touched.
  if (stillOpen(runtime, window, form)) fire(runtime, onMouseUp, event);
}

void KeyboardPress::press(Control& control) {
  if (pressed_) return;
  pressed_ = &control;
  fire(control.form().runtime(), control.onMouseDown, centreOf(control));
}

void KeyboardPress::release() {
  if (!pressed_) return;
  // Cleared before the handlers run, so a nested release() or letGo() finds nothing pressed.
  Control& control = *std::exchange(pressed_, nullptr);
  Runtime& runtime = control.form().runtime();
  auto onClick = control.onClick;
  fire(runtime, control.onMouseUp, centreOf(control));
  fire(runtime, onClick);
}

// Ends the press with a mouse up but no click.
void KeyboardPress::letGo() {
  if (!pressed_) return;
  Control& control = *std::exchange(pressed_, nullptr);
  fire(control.form().runtime(), control.onMouseUp, centreOf(control));
}

}  // namespace forms
