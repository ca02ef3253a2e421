#pragma once

#include "program/program.h"

namespace varnelo {

// The main window's load steps: the program's start-up.
void loadMainWindow(Program& program);
// The caption for the window state: "Version 0.6c" minimised, "Varnelo" otherwise.
void resizeMainWindow(Program& program);
// Opens a path dropped on the main window as the command line opens it: a folder in the
// browser, a file in the zoom window with its folder in the browser.
void openDroppedPath(Program& program, const std::string& path);
// Closing the main window ends the program.
void unloadMainWindow(Program& program);

}  // namespace varnelo
