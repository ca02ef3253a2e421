#pragma once

#include <string>

namespace platform {

enum class MessageIcon { None, Exclamation, Information };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows a message box with an OK button; returns when the user has answered.
  virtual void message(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  virtual void beep() = 0;
};

}  // namespace platform
