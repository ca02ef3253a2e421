#pragma once

#include "program/program.h"

namespace varnelo {

// Wires the mouse handlers of the ten picture buttons.
void wireImageButtons(Program& program, MainWindow& main);

}  // namespace varnelo
