#pragma once

#include <string>
#include <vector>

namespace forms {

// A font that the windows name, as the program declares it to whatever draws them: a face that
// is always bold is drawn bold whatever a control asks.
struct FontFace {
  std::string name;
  bool alwaysBold = false;
};
using FontFaces = std::vector<FontFace>;

}  // namespace forms
