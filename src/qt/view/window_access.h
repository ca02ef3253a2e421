#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qt {

// The keys a window answers to beside its controls' own.
enum class Key { Left, Right, Up, Down, Return, Space, PageUp, PageDown, Plus, Copy, Escape, Help };

// The mouse gesture that a key stands for.
enum class Gesture { Click, DoubleClick };

// A key of a window and the gesture it makes on a control of that window or of another.
struct KeyBinding {
  Key key;
  std::string_view window;   // the window of the control
  std::string_view control;  // empty: the slot under the keyboard cursor
  Gesture gesture = Gesture::Click;
};

// A control array of images that the arrow keys move a keyboard cursor among, row by row from
// element 0; its elements show a tooltip naming their file.
struct SlotGrid {
  std::string_view array;
  int columns = 1;
};

// A name for a control that shows no text of its own to name it by.
struct ControlName {
  std::string_view control;
  std::string_view name;
};

// How a person reaches a window without the mouse or without seeing it.
struct WindowAccess {
  std::string_view window;
  std::vector<KeyBinding> keys;
  std::optional<SlotGrid> grid;
  std::vector<ControlName> names;
};

using AccessGuide = std::vector<WindowAccess>;

// The window's entry, or nullptr when the guide has none.
const WindowAccess* accessOf(const AccessGuide& guide, std::string_view window);
// The control's name in the window's entry, empty when it has none.
std::string_view nameOf(const WindowAccess* access, std::string_view control);

}  // namespace qt
