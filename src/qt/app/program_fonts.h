#pragma once

#include <vector>

#include "qt/view/painting.h"

namespace qt {

// The fonts that the program's windows name, as the view is to draw them here.
std::vector<NamedFont> programFonts();

}  // namespace qt
