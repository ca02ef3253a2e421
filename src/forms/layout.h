#pragma once

#include <optional>
#include <string_view>

#include "forms/types.h"

namespace forms {

struct FormSpec;

// Beside the layout: the keys a window answers to besides its controls' own, each standing for
// a gesture of the mouse.
enum class Key {
  None,
  Left,
  Right,
  Up,
  Down,
  Return,
  Space,
  PageUp,
  PageDown,
  Plus,
  Copy,
  Escape,
  Help,
  NextWindow,  // the focus to the program's other window
  Close        // the window closed, as from its title bar
};
enum class Gesture { Click, DoubleClick };

// A key that makes its gesture on the control of its row, in the control's window and, where
// ALSO_IN gives one, in that other window too.
struct KeyGesture {
  Key key = Key::None;
  Gesture gesture = Gesture::Click;
  const FormSpec& (*alsoIn)() = nullptr;
};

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
  // Beside the layout: how a person reaches the control without the mouse or without seeing it.
  std::string_view spokenName = {};  // for a control that shows no text of its own to name it by
  KeyGesture key = {};
  // An element of a grid of image slots, this many a row: the arrow keys move a keyboard cursor
  // among the slots that show a picture, Return and Space click the one under it, and each
  // shows a tooltip naming its file.
  int gridColumns = 0;
  // A graphical control that Tab reaches after the window's own tab stops, in the order of the
  // rows (a graphical control with a tab index is reached at its place); Space and Return
  // press it as the left mouse button does.
  bool keyStop = false;
  // The look holder whose picture draws the control disabled: while it shows that picture, Tab
  // passes it by and a screen reader reads it as not enabled.
  std::string_view disabledLook = {};
  std::string_view toolTip = {};
  bool statusBar = false;  // read as the window's status bar
  // A shape read as an indicator by its spoken name: on while its fill colour is this one.
  std::optional<Colour> indicatorOn = {};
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
