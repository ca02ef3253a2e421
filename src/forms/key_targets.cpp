#include "forms/key_targets.h"

#include "forms/runtime.h"

namespace forms {

namespace {

bool answers(const Control& control, Key key) { return control.key().key == key; }

}  // namespace

bool lendsKeyTo(const Control& control, const Form& window) {
  const KeyGesture& key = control.key();
  return key.alsoIn && key.alsoIn().name == window.name();
}

Control* keyTarget(const Form& window, Key key) {
  for (const auto& control : window.controls()) {
    if (answers(*control, key)) return control.get();
  }
  for (Form* other : window.runtime().existingForms()) {
    if (other == &window) continue;
    for (const auto& control : other->controls()) {
      if (answers(*control, key) && lendsKeyTo(*control, window)) return control.get();
    }
  }
  return nullptr;
}

}  // namespace forms
