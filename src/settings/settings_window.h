#pragma once

#include "program/program.h"

namespace varnelo {

// Wires the settings window's handlers.
void buildSettingsWindow(Program& program, SettingsWindow& settings);

}  // namespace varnelo
