/*
 * Keeps a window's state, owns its controls and works out their tab and stacking orders. Two lists
 * hold the same controls: controls_ owns them in the order they were added, while stack_ points to
 * them from back to front and is the one that restacking changes. Setters here store the value
 * before they tell the runtime's view, if there is one; reports of what the user did come in from
 * the view and are not sent back to it.
 */
#include "forms/form.h"

#include <algorithm>
#include <stdexcept>

#include "forms/runtime.h"

namespace forms {

Form::Form(Runtime& runtime, const FormSpec& spec)
    : runtime_(runtime),
      name_(spec.name),
      caption_(spec.caption),
      leftPixels_(spec.left / kTwipsPerPixel),
      topPixels_(spec.top / kTwipsPerPixel),
      width_(spec.width),
      height_(spec.height),
      icon_(spec.icon.empty() ? nullptr : runtime.bundledPicture(spec.icon)),
      border_(spec.border),
      minButton_(spec.minButton),
      back_(spec.back) {}

// The container is looked up first, so a missing one throws std::out_of_range before either list
// changes.
Control& Form::add(const ControlSpec& spec) {
  Control* container = spec.container.empty() ? nullptr : &control(spec.container);
  controls_.push_back(std::make_unique<Control>(*this, spec, container));
  stack_.push_back(controls_.back().get());
  return *controls_.back();
}

Control* Form::find(std::string_view name, int index) const {
  for (const auto& control : controls_) {
    if (control->name() == name && control->index() == index) return control.get();
  }
  return nullptr;
}

Control& Form::control(std::string_view name, int index) const {
  if (Control* found = find(name, index)) return *found;
  throw std::out_of_range(name_ + " has no control " + std::string(name));
}

std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> indexed, others;
  for (const auto& control : controls_) {
    if (!control->keyStop()) continue;
    (control->tabIndex() >= 0 ? indexed : others).push_back(control.get());
  }
  // The stable sort keeps the order of adding among equal indexes: controls with indexes 2, 0, 2
  // come out as second, first, third.
  std::stable_sort(indexed.begin(), indexed.end(),
                   [](auto* a, auto* b) { return a->tabIndex() < b->tabIndex(); });
  indexed.insert(indexed.end(), others.begin(), others.end());
  return indexed;
}

std::vector<Control*> Form::stacking(const Control* container) const {
  std::vector<Control*> result;
  // The graphical pass runs first, so graphical controls lie behind the others whatever their
  // places in stack_.
  for (bool graphical : {true, false}) {
    for (Control* control : stack_) {
      if (control->container() == container && isGraphical(control->kind()) == graphical) {
        result.push_back(control);
      }
    }
  }
  return result;
}

// Counts the controls of the same container and layer that lie in front: with A, B, C from back to
// front, C gives 0 and A gives 2.
int Form::zorderOf(const Control& control) const {
  int position = 0;
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    if (*it == &control) return position;
    if ((*it)->container() == control.container() &&
        isGraphical((*it)->kind()) == isGraphical(control.kind())) {
      ++position;
    }
  }
  return position;
}

// Going to the very end or start of the shared stack_ is enough, since the other controls keep
// their order among themselves. Any position but 0 means the back.
void Form::moveInStack(Control& control, int position) {
  stack_.erase(std::find(stack_.begin(), stack_.end(), &control));
  if (position == 0) {
    stack_.push_back(&control);
  } else {
    stack_.insert(stack_.begin(), &control);
  }
  if (auto* view = runtime_.view()) view->restacked(*this);
}

void Form::setCaption(std::string caption) {
  caption_ = std::move(caption);
  changed();
}

void Form::setLeft(int twips) {
  leftPixels_ = twips / kTwipsPerPixel;
  changed();
}

void Form::setTop(int twips) {
  topPixels_ = twips / kTwipsPerPixel;
  changed();
}

void Form::setWidth(int twips) {
  width_ = twips;
  changed();
}

void Form::setHeight(int twips) {
  height_ = twips;
  changed();
}

void Form::setWindowState(int state) {
  if (state == windowState_) return;
  windowState_ = state;
  changed();
  if (onResize) onResize();
}

void Form::setMousePointer(int style) {
  if (style == mousePointer_) return;
  mousePointer_ = style;
  changed();
  if (runtime_.onPointerChanged) runtime_.onPointerChanged(*this);
}

void Form::setIcon(PicturePtr icon) {
  icon_ = std::move(icon);
  changed();
}

void Form::show() {
  if (visible_) return;
  visible_ = true;
  changed();
  if (onResize) onResize();
}

void Form::showModal() {
  // Set before show(), so that the view finds the window modal when the change is reported.
  modal_ = true;
  show();
  if (auto* view = runtime_.view()) view->runModal(*this);
}

void Form::setFocus() {
  if (auto* view = runtime_.view()) view->activate(*this);
}

void Form::userMoved(int leftPixels, int topPixels) {
  leftPixels_ = leftPixels;
  topPixels_ = topPixels;
}

void Form::userChangedState(int state) {
  if (state == windowState_) return;
  windowState_ = state;
  if (onResize) onResize();
}

void Form::userActivated(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active_ && onActivate) onActivate();
}

void Form::changed() {
  if (auto* view = runtime_.view()) view->changed(*this);
}

void Form::changed(Control& control) {
  if (auto* view = runtime_.view()) view->changed(control);
}

}  // namespace forms
