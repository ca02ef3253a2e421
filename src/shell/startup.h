#pragma once

#include "program/program.h"

namespace varnelo {

// The main window's load steps: the program's start-up.
void LoadMainWindow(Program& program);
// The caption for the window state: "Version 0.6c" minimised, "Varnelo" otherwise.
void ResizeMainWindow(Program& program);
// Closing the main window ends the program.
void UnloadMainWindow(Program& program);

}  // namespace varnelo
