#pragma once

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <Qt>
#include <string>

#include "forms/runtime.h"
#include "qt/view/qt_view.h"


namespace qt {

// Does what a person does with the mouse and keyboard. The input enters where the window
// system's own enters Qt, so it takes the same road: what covers the point gets it, the
// widget pressed keeps the mouse, keys go to the focus, and a window that a modal window
// blocks takes none of it. Positions are in twips relative to the control's top-left corner.
class UserInput final {
 public:
  explicit UserInput(QtView& view) : view_(view) {}

  // BUTTON: one of forms::MouseButton.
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
  // Replaces a text box's text, as typed: a click into it, all of it selected, the new text.
  void typeText(const forms::Control& textBox, const std::string& text);
  // Ticks or clears a check box by clicking its box when it is not so already.
  void check(const forms::Control& checkBox, bool on);
  // Presses a key in the window: "Escape", "Return", "Tab", "Space", "Left", "Right", "Up",
  // "Down", "PageUp", "PageDown", "F1", "+", "KP_Add" (the keypad's plus), a letter, or "Ctrl+"
  // and a letter; false for other names.
  bool key(const forms::Form& form, const std::string& name);

  // Closes the window from its control menu.
  void close(const forms::Form& form);
  void minimize(const forms::Form& form);
  void restore(const forms::Form& form);
  // Moves the window so that its left and top are at these twips.
  void drag(const forms::Form& form, int left, int top);

  // Saves the window's client area as drawn, as a PNG; false on failure.
  bool snap(const forms::Form& form, const std::string& file);

 private:
  // The form's window as the window system knows it, or nullptr when it is not on screen.
  QWindow* shownWindow(const forms::Form& form) const;
  // True when a person could reach the window: it is on screen and no modal window blocks it.
  bool reachable(const forms::Form& form) const;
  // Where a pointer event goes: the window and the point in it, in pixels.
  struct Place {
    QPointer<QWindow> window;
    QPoint local;
  };
  Place placeOf(const forms::Control& control, int x, int y) const;
  void mouse(const Place& place, QEvent::Type type, Qt::MouseButton button, int held);
  void press(const Place& place, int button);
  void release(const Place& place, int button);
  // Presses and releases a key in the window, nothing when there is none.
  void keyStroke(const QPointer<QWindow>& window, int code, Qt::KeyboardModifiers modifiers,
                 const QString& text);
  // A press that no earlier one makes a double click of: its time is well after the last.
  void waitOutDoubleClick();

  QtView& view_;
  int held_ = 0;          // the buttons held
  unsigned long time_ = 0;  // of the last input, in milliseconds
};

}  // namespace qt
