#pragma once

#include "program/program.h"

namespace varnelo {

// The command routines behind the main window's buttons.
void cmdZoom(Program& program);
void cmdClip(Program& program);
void cmdIconic(Program& program);
void cmdReset(Program& program);
void cmdSendClick(Program& program);
void cmdSet(Program& program);
void cmdExit(Program& program);

// The title of the window that receives the send command's keystrokes.
inline constexpr const char* kSendTarget = "Microsoft Visual Basic";

}  // namespace varnelo
