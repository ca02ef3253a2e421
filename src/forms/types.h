#pragma once

#include <cstdint>
#include <string>

#include "platform/formats/picture.h"

namespace forms {

// Positions and sizes are in twips; 15 twips make one logical pixel.
constexpr int kTwipsPerPixel = 15;

// Colours are stored as &H00BBGGRR.
using Colour = std::uint32_t;
constexpr Colour kBlack = 0x00000000;
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kLightGrey = 0x00C0C0C0;
constexpr Colour kDarkGrey = 0x00808080;
constexpr Colour kGreen = 0x0000FF00;
// The platform's default window background.
constexpr Colour kDefaultBack = 0x00F0F0F0;

enum class ControlKind {
  Image,
  PictureBox,
  Label,
  DriveList,
  FolderList,
  TextBox,
  CommandButton,
  CheckBox,
  OptionButton,
  Frame,
  Shape,
  Line,
};

// Graphical controls are drawn on their container's surface, beneath every windowed control.
bool isGraphical(ControlKind kind);
// Containers hold other controls: picture boxes and frames.
bool isContainer(ControlKind kind);

enum class ShapeKind { Rectangle, Circle };

enum class WindowBorder { FixedSingle, FixedDouble };

enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct MouseEvent {
  int button = 0;  // the buttons concerned, summed: 1 left, 2 right, 4 middle
  int shift = 0;   // 1 shift, 2 ctrl, 4 alt
  int x = 0;       // twips, relative to the control
  int y = 0;
};

enum PointerStyle : int { kDefaultPointer = 0, kHourglass = 11 };

enum WindowState : int { kNormal = 0, kMinimized = 1 };

struct Font {
  std::string name;
  double points = 9.75;
  bool bold = false;
};

// The pictures that controls and windows show are the platform's.
using platform::Bitmap;
using platform::Picture;
using platform::PicturePtr;

// What a control gives another program that it is dragged to: its file, and the picture it
// shows of it (null when it shows none of the file's own).
struct DraggedFile {
  std::string path;
  PicturePtr picture;
};

}  // namespace forms
