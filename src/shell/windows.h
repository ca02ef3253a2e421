#pragma once

#include "program/program.h"

namespace varnelo {

// Defines the three windows.
void defineWindows(Program& program);
// Creates the main window, whose load steps are the start-up, and shows it.
void startProgram(Program& program);
// Closes the main window as the user does from its control menu: its unload ends the program.
void stopProgram(Program& program);

}  // namespace varnelo
