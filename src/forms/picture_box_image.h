#pragma once

#include "forms/control.h"

namespace forms {

// What a picture box shows: its drawing area (inside a single-line border, when it has one)
// filled with its background, its picture drawn at the top left.
Bitmap pictureBoxImage(const Control& box);

}  // namespace forms
