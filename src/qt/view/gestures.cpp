/*
 * Plays clicks by firing the control's handlers directly, with no Qt mouse event behind them.
 */
#include "qt/view/gestures.h"

#include <string>

#include "forms/form.h"
#include "forms/runtime.h"
#include "qt/view/forms_events.h"

namespace qt {

namespace {

forms::MouseEvent centreOf(const forms::Control& control) {
  return {forms::kLeftButton, 0, control.width() / 2, control.height() / 2};
}

// FORM is only compared, not dereferenced, so it may point to a form that is already gone.
bool stillOpen(forms::Runtime& runtime, const std::string& window, const forms::Form* form) {
  return runtime.existing(window) == form;
}

}  // namespace

void clickControl(forms::Control& control) {
  const forms::MouseEvent event = centreOf(control);
  // Copied first, since an earlier handler may close the window that holds the control.
  auto onClick = control.onClick;
  fire(control.onMouseDown, event);
  fire(control.onMouseUp, event);
  fire(onClick);
}

void doubleClickControl(forms::Control& control) {
  forms::Form* form = &control.form();
  forms::Runtime& runtime = form->runtime();
  // Name, runtime and handlers are taken before the click, after which neither form nor control
  // may exist.
  const std::string window = form->name();
  const forms::MouseEvent event = centreOf(control);
  auto onMouseUp = control.onMouseUp;
  auto onDblClick = control.onDblClick;
  clickControl(control);
  fire(onDblClick);
  if (stillOpen(runtime, window, form)) fire(onMouseUp, event);
}

}  // namespace qt
