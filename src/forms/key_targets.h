#pragma once

#include "forms/form.h"
#include "forms/layout.h"

namespace forms {

// True when the control lends its key to WINDOW, another window than its own.
bool lendsKeyTo(const Control& control, const Form& window);

// The control whose gesture KEY stands for in WINDOW, as the layouts give it: one of the
// window's own, else one that another open window lends the key to it; nullptr when none.
Control* keyTarget(const Form& window, Key key);

}  // namespace forms
