#pragma once

#include <functional>
#include <optional>

#include "forms/control.h"

namespace forms {

// Where one pointer event happened, as the view that saw it tells: the view alone knows how its
// pixels lie under the controls.
class PointerPlace {
 public:
  virtual ~PointerPlace() = default;
  // The control that takes the mouse there, nullptr for none.
  virtual Control* under() const = 0;
  // True when the pointer is over CONTROL.
  virtual bool over(const Control& control) const = 0;
  // True when the pointer is out of the window that holds the controls.
  virtual bool outsideWindow() const = 0;
  // The event as CONTROL receives it there, for BUTTONS (summed).
  virtual MouseEvent eventFor(const Control& control, int buttons) const = 0;
};

// The mouse on one surface of controls: the control pressed keeps the moves and the release
// while a button is held; a click is the left button pressed and released over the same
// control; a double click gives mouse down, mouse up, click, double-click, mouse up; a drag to
// another program starts when the pointer leaves the window with the left button held; a press
// that the window lets go of (its focus or the pointer's grab lost) ends with a mouse up and no
// click. The handlers may close the window: the view then calls forget, and nothing of the
// window is used after they ran.
class Pointer final {
 public:
  void press(const PointerPlace& place, int button);
  // Returns the file to drag out of the window when the move starts a drag, the pressed control
  // let go of already; MAY_DRAG_OUT is false where no drag may start.
  std::optional<DraggedFile> move(const PointerPlace& place, int buttons, bool mayDragOut);
  // BUTTONS_HELD: a button is still held after the release of BUTTON.
  void release(const PointerPlace& place, int button, bool buttonsHeld);
  // The second press of a double click, which the window system gives in place of a press.
  void doubleClick(const PointerPlace& place, int button);
  // Ends the press without a click: the pressed control gets its mouse up, of the buttons held,
  // where the pointer was last seen. Asked while a handler of the pointer's runs (one that
  // opened a modal window), the press ends once that handler has returned.
  void letGo();
  // The window is gone: what was pressed is dropped without an event.
  void forget();

 private:
  // The file the pressed control gives when the move takes the left button out of the window.
  std::optional<DraggedFile> dragOut(const PointerPlace& place, int buttons, bool mayDragOut);
  // Runs HANDLERS of the pointer's events, then the let go asked for meanwhile.
  void run(const std::function<void()>& handlers);

  Control* pressed_ = nullptr;
  int held_ = 0;         // the buttons of the press, summed
  MouseEvent lastSeen_;  // the pressed control's last event
  bool afterDoubleClick_ = false;
  int running_ = 0;
  bool letGoAsked_ = false;
};

}  // namespace forms
