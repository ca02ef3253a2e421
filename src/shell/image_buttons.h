#pragma once

#include "shell/program.h"

namespace varnelo {

// Gives the four buttons that act on the zoom window their rest look for the lamp's colour.
void UpdateCmdImgs(Program& program);
// True while the selection lamp is exactly green: an icon is open in the zoom window.
bool LampLit(Program& program);

// Wires the mouse handlers of the ten picture buttons.
void WireImageButtons(Program& program, forms::Form& main);

}  // namespace varnelo
