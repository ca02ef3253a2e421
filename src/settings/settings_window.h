#pragma once

#include "program/program.h"

namespace varnelo {

// Wires the settings window's handlers.
void BuildSettingsWindow(Program& program, SettingsWindow& settings);

}  // namespace varnelo
