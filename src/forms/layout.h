#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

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

// The parts of a layout row that belong to its kind of control: a row names the part of its
// kind and gives only the properties that kind has. Lines have two ends instead of a box.
struct Box {
  int left = 0, top = 0, width = 0, height = 0;
};

struct FontSpec {
  std::string_view name = {};
  double points = 9.75;
  bool bold = false;
};

struct ImagePart {
  static constexpr ControlKind kKind = ControlKind::Image;
  Box box;
  bool enabled = true;
  std::string_view picture = {};   // name of a bundled picture
  std::string_view dragIcon = {};  // name of a bundled picture
  int borderStyle = 0;             // 0 none, 1 single line
  bool stretch = false;
  // Beside the layout: an element of a grid of image slots, this many a row: the arrow keys
  // move a keyboard cursor among the slots that show a picture, Return and Space click the one
  // under it, and each shows a tooltip naming its file.
  int gridColumns = 0;
  // Beside the layout: Tab reaches the image after the window's own tab stops, in the order of
  // the rows; Space and Return press it as the left mouse button does.
  bool keyStop = false;
  // Beside the layout: the look holder whose picture draws the image disabled: while it shows
  // that picture, Tab passes it by and a screen reader reads it as not enabled.
  std::string_view disabledLook = {};
};

struct PictureBoxPart {
  static constexpr ControlKind kKind = ControlKind::PictureBox;
  Box box;
  bool enabled = true;
  Colour back = kLightGrey;
  std::string_view picture = {};
  std::string_view dragIcon = {};
  int borderStyle = 0;
  int tabIndex = -1;  // -1 takes no focus
};

struct LabelPart {
  static constexpr ControlKind kKind = ControlKind::Label;
  Box box;
  bool enabled = true;
  std::string_view caption = {};
  FontSpec font = {};
  int tabIndex = -1;
  bool statusBar = false;  // beside the layout: read as the window's status bar
};

struct DriveListPart {
  static constexpr ControlKind kKind = ControlKind::DriveList;
  Box box;
  bool enabled = true;
  Colour back = kLightGrey;
  FontSpec font = {};
  int tabIndex = -1;
};

struct FolderListPart {
  static constexpr ControlKind kKind = ControlKind::FolderList;
  Box box;
  bool enabled = true;
  Colour back = kLightGrey;
  FontSpec font = {};
  int tabIndex = -1;
};

struct TextBoxPart {
  static constexpr ControlKind kKind = ControlKind::TextBox;
  Box box;
  bool enabled = true;
  FontSpec font = {};
  int tabIndex = -1;
};

struct CommandButtonPart {
  static constexpr ControlKind kKind = ControlKind::CommandButton;
  Box box;
  bool enabled = true;
  std::string_view caption = {};
  FontSpec font = {};
  int tabIndex = -1;
  bool cancel = false;  // the Escape key presses it
};

struct CheckBoxPart {
  static constexpr ControlKind kKind = ControlKind::CheckBox;
  Box box;
  bool enabled = true;
  std::string_view caption = {};
  FontSpec font = {};
  int tabIndex = -1;
  int value = 0;  // 0 cleared, 1 ticked
};

struct OptionButtonPart {
  static constexpr ControlKind kKind = ControlKind::OptionButton;
  Box box;
  bool enabled = true;
  std::string_view caption = {};
  FontSpec font = {};
  int tabIndex = -1;
  int value = 0;  // 0, or -1 when chosen
};

struct FramePart {
  static constexpr ControlKind kKind = ControlKind::Frame;
  Box box;
  bool enabled = true;
  std::string_view caption = {};
  FontSpec font = {};
  int tabIndex = -1;
};

struct ShapePart {
  static constexpr ControlKind kKind = ControlKind::Shape;
  Box box;
  Colour border = kBlack;  // the outline
  Colour fill = kBlack;
  bool solidFill = false;
  ShapeKind shape = ShapeKind::Rectangle;
  // Beside the layout: a shape read as an indicator by its spoken name: on while its fill
  // colour is this one.
  std::optional<Colour> indicatorOn = {};
};

struct LinePart {
  static constexpr ControlKind kKind = ControlKind::Line;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour border = kBlack;  // the line's colour
  int lineWidth = 1;       // pixels
};

using ControlParts = std::variant<ImagePart, PictureBoxPart, LabelPart, DriveListPart,
                                  FolderListPart, TextBoxPart, CommandButtonPart, CheckBoxPart,
                                  OptionButtonPart, FramePart, ShapePart, LinePart>;

// The part of a row's kind. It has no default, so that a row without one does not compile
// rather than quietly laying out an image.
struct ControlPart {
  template <class Part>
    requires std::is_constructible_v<ControlParts, Part>
  ControlPart(const Part& part) : value(part) {}  // implicit: `.part = ImagePart{...}`

  ControlParts value;
};

// One row of a window's layout table: what every kind has, and the part of its kind, which
// gives the control's kind.
struct ControlSpec {
  std::string_view name;
  int index = -1;                   // element of a control array, or -1
  std::string_view container = {};  // name of the picture box or frame, empty for the window
  ControlPart part;
  std::string_view tag = {};
  bool visible = true;
  // Beside the layout: how a person reaches the control without the mouse or without seeing it.
  std::string_view spokenName = {};  // for a control that shows no text of its own to name it by
  std::string_view toolTip = {};
  KeyGesture key = {};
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
