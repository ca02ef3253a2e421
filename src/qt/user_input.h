#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "forms/runtime.h"
#include "qt/qt_view.h"

namespace qt {

// Does what a person does with the mouse and keyboard, through the real Qt widgets: each
// action is sent to the widget at that place of the window, so what covers the point gets it.
// Positions are in twips relative to the control's top-left corner.
class UserInput final {
 public:
  explicit UserInput(QtView& view) : view_(view) {}

  enum Button { Left = 1, Right = 2, Middle = 4 };

  void down(const forms::Control& control, int button, int x, int y);
  // BUTTONS: the buttons held, summed (0 for none).
  void move(const forms::Control& control, int buttons, int x, int y);
  void up(const forms::Control& control, int button, int x, int y);
  void click(const forms::Control& control, int x, int y);
  void doubleClick(const forms::Control& control, int x, int y);

  // Picks the drive named by its root folder in a drive list; false when it has no such drive.
  bool pickDrive(const forms::Control& driveList, const std::string& drive);
  // Opens a folder in a folder list as a double click on it would; false when it cannot.
  bool openFolder(const forms::Control& folderList, const std::string& path);
  // Replaces a text box's text, as typed.
  void typeText(const forms::Control& textBox, const std::string& text);
  // Ticks or clears a check box by clicking it when it is not so already.
  void check(const forms::Control& checkBox, bool on);
  // Presses a key in the window: "Escape", "Return", "Tab" or a letter; false for other names.
  bool key(const forms::Form& form, const std::string& name);

  void close(const forms::Form& form);
  void minimize(const forms::Form& form);
  void restore(const forms::Form& form);
  // Moves the window so that its left and top are at these twips.
  void drag(const forms::Form& form, int left, int top);

  // Saves the window's client area as drawn, as a PNG; false on failure.
  bool snap(const forms::Form& form, const std::string& file);

 private:
  // The widget that a person pointing at this place of the client area would reach.
  struct Target {
    QPointer<QWidget> widget;
    QPoint local;
  };
  // The widget under the point, or the one that keeps the mouse while buttons are held.
  Target targetFor(const forms::Control& control, int x, int y) const;

  QtView& view_;
  QPointer<QWidget> grabbed_;  // took the first press; keeps the mouse until all are released
  int held_ = 0;               // the buttons held
};

}  // namespace qt
