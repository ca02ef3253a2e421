#pragma once

#include "program/program.h"

namespace varnelo {

// True while the selection lamp is exactly green: an icon is open in the zoom window.
bool lampLit(Program& program);
// The button's released look: its off look while the lamp is out, if it follows the lamp.
void showRestLook(Program& program, PictureButton& button);
// Gives the four buttons that act on the zoom window their rest look for the lamp's colour.
void UpdateCmdImgs(Program& program);

}  // namespace varnelo
