#pragma once

namespace forms {

class Form;
class Control;

// What draws the windows: told of every change, and asked for the few things that only a real
// window system can do.
class View {
 public:
  virtual ~View() = default;
  virtual void created(Form& form) = 0;
  virtual void changed(Form& form) = 0;
  virtual void changed(Control& control) = 0;
  virtual void restacked(Form& form) = 0;
  virtual void destroyed(Form& form) = 0;
  // Draws the control now, before the handler goes on.
  virtual void repaint(Control& control) = 0;
  // Gives the window the keyboard focus.
  virtual void activate(Form& form) = 0;
  // Runs input until the modal window closes.
  virtual void runModal(Form& form) = 0;
  // The program ended: stop the event loop.
  virtual void quit() = 0;
};

}  // namespace forms
