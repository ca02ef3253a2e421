#pragma once

#include "program/program.h"

namespace varnelo {

// One zoom step, in twips, for the window and its image alike.
constexpr int kZoomStep = 480;

// Lays out the zoom window and wires its handlers.
void BuildZoomWindow(Program& program, forms::Form& zoom);
const forms::FormSpec& zoomWindowSpec();
// Grows the window and its image by one step for each level from 2 up to ZmStyle.
void GrowZoomWindow(Program& program);

}  // namespace varnelo
