#pragma once

#include "program/program.h"

namespace varnelo {

// Empties a slot: no picture, and the tag that says it holds no file.
void clearSlot(const forms::Image& slot);
// Loads the twelve slots of the page that starts at PageStart, from disk every time.
void FillIconPage(Program& program);
// The default pointer and the status text "IconFile: " with the page start and the count.
void ShowPageStatus(Program& program);
void ShowPreviousPage(Program& program);
void ShowNextPage(Program& program);

}  // namespace varnelo
