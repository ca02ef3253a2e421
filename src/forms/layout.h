#pragma once

#include <string_view>

#include "forms/types.h"

namespace forms {

// One row of a window's layout table. Lines use x1, y1, x2, y2 instead of the box.
struct ControlSpec {
  ControlKind kind;
  std::string_view name;
  int index = -1;                   // element of a control array, or -1
  std::string_view container = {};  // name of the picture box or frame, empty for the window
  int left = 0, top = 0, width = 0, height = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string_view caption = {};
  std::string_view tag = {};
  Colour back = kLightGrey;
  Colour fore = kBlack;
  Colour border = kBlack;  // outline of a shape, colour of a line
  Colour fill = kBlack;
  bool solidFill = false;
  ShapeKind shape = ShapeKind::Rectangle;
  int lineWidth = 1;  // pixels
  std::string_view font = {};
  double points = 9.75;
  bool bold = false;
  bool visible = true;
  bool enabled = true;
  int borderStyle = 0;  // 0 none, 1 single line
  bool stretch = false;
  int tabIndex = -1;       // -1 takes no focus
  int value = 0;           // check box 0 or 1, option button 0 or -1
  bool cancel = false;     // the Escape key presses it
  std::string_view picture = {};   // name of a bundled picture
  std::string_view dragIcon = {};  // name of a bundled picture
};

struct FormSpec {
  std::string_view name;
  std::string_view caption;
  int left = 0, top = 0, width = 0, height = 0;
  WindowBorder border = WindowBorder::FixedSingle;
  bool minButton = true;
  Colour back = kDefaultBack;
  std::string_view icon = {};  // name of a bundled picture, empty for the platform's own
};

}  // namespace forms
