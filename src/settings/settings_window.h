#pragma once

#include "program/program.h"

namespace varnelo {

const forms::FormSpec& settingsWindowSpec();
const std::vector<forms::ControlSpec>& settingsWindowLayout();
// Wires the settings window's handlers.
void BuildSettingsWindow(Program& program, SettingsWindow& settings);

}  // namespace varnelo
