#pragma once

#include "program/program.h"

namespace varnelo {

// Shows the help file in the text editor.
void cmdHelp(Program& program);
// Switches the about display on and off.
void cmdAbout(Program& program);
// The motto of the day or the date greeting in the title bar, at their moments.
void AboutCaption(Program& program);

}  // namespace varnelo
