#include "forms/pointer.h"

#include <utility>

#include "forms/form.h"
#include "forms/gestures.h"

namespace forms {

void Pointer::press(const PointerPlace& place, int button) {
  Control* target = pressed_ ? pressed_ : place.under();
  if (!target) return;
  const MouseEvent event = place.eventFor(*target, button);
  held_ = (pressed_ ? held_ : 0) | button;
  pressed_ = target;
  lastSeen_ = event;
  afterDoubleClick_ = false;
  run([&] { fire(target->form().runtime(), target->onMouseDown, event); });
}

std::optional<DraggedFile> Pointer::move(const PointerPlace& place, int buttons,
                                         bool mayDragOut) {
  Control* target = pressed_ ? pressed_ : place.under();
  if (!target) return std::nullopt;
  if (std::optional<DraggedFile> file = dragOut(place, buttons, mayDragOut)) return file;
  const MouseEvent event = place.eventFor(*target, buttons);
  if (pressed_) lastSeen_ = event;
  run([&] { fire(target->form().runtime(), target->onMouseMove, event); });
  return std::nullopt;
}

std::optional<DraggedFile> Pointer::dragOut(const PointerPlace& place, int buttons,
                                            bool mayDragOut) {
  const bool leaves = pressed_ && mayDragOut && pressed_->onDragOut &&
                      (buttons & kLeftButton) && place.outsideWindow();
  if (!leaves) return std::nullopt;
  std::optional<DraggedFile> file;
  auto onDragOut = pressed_->onDragOut;
  deliver(pressed_->form().runtime(), [&] { file = onDragOut(); });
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
  held_ &= ~button;
  const bool clicked = button == kLeftButton && !afterDoubleClick_ && place.over(*target);
  Runtime& runtime = target->form().runtime();
  auto onClick = clicked ? target->onClick : std::function<void()>();
  const MouseEvent event = place.eventFor(*target, button);
  run([&] {
    fire(runtime, target->onMouseUp, event);
    fire(runtime, onClick);
  });
}

void Pointer::doubleClick(const PointerPlace& place, int button) {
  Control* target = place.under();
  if (!target || button != kLeftButton) return;
  pressed_ = target;
  held_ = button;
  lastSeen_ = place.eventFor(*target, button);
  afterDoubleClick_ = true;
  run([&] { fire(target->form().runtime(), target->onDblClick); });
}

void Pointer::letGo() {
  if (!pressed_) return;
  if (running_ > 0) {
    letGoAsked_ = true;
    return;
  }
  Control& target = *std::exchange(pressed_, nullptr);
  const MouseEvent event{held_, lastSeen_.shift, lastSeen_.x, lastSeen_.y};
  fire(target.form().runtime(), target.onMouseUp, event);
}

void Pointer::forget() {
  pressed_ = nullptr;
  letGoAsked_ = false;
}

void Pointer::run(const std::function<void()>& handlers) {
  ++running_;
  handlers();
  --running_;
  if (running_ == 0 && std::exchange(letGoAsked_, false)) letGo();
}

}  // namespace forms
