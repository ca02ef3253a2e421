#pragma once

#include "program/program.h"

namespace varnelo {

const forms::FormSpec& settingsWindowSpec();
// Lays out the settings window and wires its handlers.
void BuildSettingsWindow(Program& program, forms::Form& settings);

}  // namespace varnelo
