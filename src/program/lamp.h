#pragma once

#include "program/program.h"

namespace varnelo {

// True while the selection lamp is exactly green: an icon is open in the zoom window.
bool LampLit(Program& program);
// Gives the four buttons that act on the zoom window their rest look for the lamp's colour.
void UpdateCmdImgs(Program& program);

}  // namespace varnelo
