#pragma once

#include <memory>
#include <string>

#include "platform/formats/result.h"

namespace platform {

class Keystrokes {
 public:
  virtual ~Keystrokes() = default;
  // Activates the window with exactly this title, so that it is active afterwards; or why it
  // is not.
  virtual Result<void> activate(const std::string& title) = 0;
  // Types TEXT into the active window as plain characters and waits until they are processed;
  // the characters typed (as UTF-8), which are fewer when typing had to stop.
  virtual std::string type(const std::string& text) = 0;
};

// Keystrokes through libxdo, loaded at the first send, on the X display named by $DISPLAY;
// without either, nothing happens.
std::unique_ptr<Keystrokes> makeXdoKeystrokes();

}  // namespace platform
