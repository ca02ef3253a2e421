#include "forms/pointer.h"

#include <utility>

#include "forms/form.h"
#include "forms/gestures.h"

namespace forms {

void Pointer::press(const PointerPlace& place, int button) {
  Control* target = pressed_ ? pressed_ : place.under();
  if (!target) return;
  pressed_ = target;
  afterDoubleClick_ = false;
  fire(target->form().runtime(), target->onMouseDown, place.eventFor(*target, button));
}

std::optional<DraggedFile> Pointer::move(const PointerPlace& place, int buttons,
                                         bool mayDragOut) {
  Control* target = pressed_ ? pressed_ : place.under();
  if (!target) return std::nullopt;
  if (std::optional<DraggedFile> file = dragOut(place, buttons, mayDragOut)) return file;
  fire(target->form().runtime(), target->onMouseMove, place.eventFor(*target, buttons));
  return std::nullopt;
}

std::optional<DraggedFile> Pointer::dragOut(const PointerPlace& place, int buttons,
                                            bool mayDragOut) {
  const bool leaves = pressed_ && mayDragOut && pressed_->onDragOut &&
                      (buttons & kLeftButton) && place.outsideWindow();
  if (!leaves) return std::nullopt;
  std::optional<DraggedFile> file = pressed_->onDragOut();
  if (!file) return std::nullopt;
  // The control is let go of as by a release out there: no click, and its press look gone.
  Control& target = *std::exchange(pressed_, nullptr);
  fire(target.form().runtime(), target.onMouseUp, place.eventFor(target, kLeftButton));
  return file;
}

void Pointer::release(const PointerPlace& place, int button, bool buttonsHeld) {
  Control* target = pressed_;
  if (!target) return;
  if (!buttonsHeld) pressed_ = nullptr;
  const bool clicked = button == kLeftButton && !afterDoubleClick_ && place.over(*target);
  Runtime& runtime = target->form().runtime();
  auto onClick = clicked ? target->onClick : std::function<void()>();
  fire(runtime, target->onMouseUp, place.eventFor(*target, button));
  fire(runtime, onClick);
}

void Pointer::doubleClick(const PointerPlace& place, int button) {
  Control* target = place.under();
  if (!target || button != kLeftButton) return;
  pressed_ = target;
  afterDoubleClick_ = true;
  fire(target->form().runtime(), target->onDblClick);
}

}  // namespace forms
