#pragma once

#include "program/program.h"

namespace varnelo {

// The zoom window's caption and CurrentFolder from the selected file's path.
void SplitSelectedPath(Program& program);
// The start-up text of the status label for the User setting.
void ShowUserGreeting(Program& program);

// Wires the slots' and the status label's handlers.
void WireSelection(Program& program, MainWindow& main);

}  // namespace varnelo
