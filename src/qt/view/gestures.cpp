#include "qt/view/gestures.h"

#include <string>

#include "forms/form.h"
#include "forms/runtime.h"

namespace qt {

namespace {

forms::MouseEvent centreOf(const forms::Control& control) {
  return {forms::kLeftButton, 0, control.width() / 2, control.height() / 2};
}

// Each handler is copied before it runs: a handler may close the window that holds it.
void fire(std::function<void(const forms::MouseEvent&)> handler, const forms::MouseEvent& event) {
  if (handler) handler(event);
}

void fire(std::function<void()> handler) {
  if (handler) handler();
}

bool stillOpen(forms::Runtime& runtime, const std::string& window, const forms::Form* form) {
  return runtime.existing(window) == form;
}

}  // namespace

void clickControl(forms::Control& control) {
  const forms::MouseEvent event = centreOf(control);
  auto onClick = control.onClick;
  fire(control.onMouseDown, event);
  fire(control.onMouseUp, event);
  fire(onClick);
}

void doubleClickControl(forms::Control& control) {
  forms::Form* form = &control.form();
  forms::Runtime& runtime = form->runtime();
  const std::string window = form->name();
  const forms::MouseEvent event = centreOf(control);
  auto onMouseUp = control.onMouseUp;
  auto onDblClick = control.onDblClick;
  clickControl(control);
  fire(onDblClick);
  if (stillOpen(runtime, window, form)) fire(onMouseUp, event);
}

}  // namespace qt
