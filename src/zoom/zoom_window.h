#pragma once

#include "program/program.h"

namespace varnelo {

// One zoom step, in twips, for the window and its image alike.
constexpr int kZoomStep = 480;
// The zoom command grows the window by a step while it is narrower than this (up to level 8,
// 4825 twips wide); at this width or more it goes back to level 1.
constexpr int kZoomGrowsBelowWidth = 4820;
// The width and height of the zoom window's image at its largest, level 9, in twips.
constexpr int kLargestZoomImage = 1440 + 8 * kZoomStep;

// Wires the zoom window's handlers.
void buildZoomWindow(Program& program, ZoomWindow& zoom);
// Grows the window and its image by one step for each level from 2 up to ZmStyle.
void GrowZoomWindow(Program& program);
// Grows the window and its image by one step.
void growZoomStep(ZoomWindow& zoom);
// The window and its image at level 1, the smallest.
void showZoomLevelOne(ZoomWindow& zoom);
// Keeps the window's place for the next time it opens, unless it is minimised.
void rememberZoomPlace(Program& program, ZoomWindow& zoom);

}  // namespace varnelo
