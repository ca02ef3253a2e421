#pragma once

#include <ostream>

namespace script {

// Prints every control of every window as the declarations of the windows give them, one a
// line in layout order: WINDOW.NAME or WINDOW.NAME(INDEX), then its kind.
void printControls(std::ostream& out);

}  // namespace script
