#pragma once

#include <string>

#include "program/program.h"

namespace varnelo {

// The one section of the settings file.
inline constexpr const char* kSection = "Varnelo";

// The start-up's reads. Text keys are read as into a buffer of 256 characters: a longer value
// is cut to 254. Numbers are kept in 16 bits, positions in 32: desktops are wider than 32767
// twips. A position that the file lacks is the main window's centred one.
void readProgramValues(Program& program, int centredLeft, int centredTop);
// Whether the start-up loads the file: "Save" is "Yes".
bool loadsAtStartUp(Program& program);
std::string readStartFolder(Program& program, const std::string& fallback);

// The settings window's "Save" with "Load INI File (StartUp)" ticked: thirteen keys, in one
// replacement of the file.
void fullSave(Program& program);
// The same "Save" with the box cleared: only Save=No.
void shortSave(Program& program);

}  // namespace varnelo
