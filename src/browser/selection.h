#pragma once

#include <string>

#include "program/program.h"

namespace varnelo {

// The zoom window's picture, as its image shows it, taken as that of the file at PATH: given to
// the clipboard bitmap, the window's icon and the image's drag icon, its path split.
void showZoomedFile(Program& program, const std::string& path);
// The zoom window's caption and CurrentFolder from the selected file's path.
void SplitSelectedPath(Program& program);
// The start-up text of the status label for the User setting.
void ShowUserGreeting(Program& program);

// Wires the slots' and the status label's handlers.
void wireSelection(Program& program, MainWindow& main);

}  // namespace varnelo
