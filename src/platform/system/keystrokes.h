#pragma once

#include <memory>
#include <string>

namespace platform {

class Keystrokes {
 public:
  virtual ~Keystrokes() = default;
  // Activates the window with exactly this title; true when it is active afterwards.
  virtual bool activate(const std::string& title) = 0;
  // Types TEXT into the active window as plain characters and waits until they are processed.
  virtual void type(const std::string& text) = 0;
};

// Keystrokes through libxdo on the X display named by $DISPLAY; without one, nothing happens.
std::unique_ptr<Keystrokes> makeXdoKeystrokes();

}  // namespace platform
