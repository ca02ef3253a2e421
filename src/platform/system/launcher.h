#pragma once

#include <memory>
#include <string>

#include "platform/formats/result.h"

namespace platform {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the program of COMMAND (its first word; the other words are its arguments) with
  // PATH as one more argument, whatever characters it holds; or why it could not start it. A
  // program that only hands PATH on to the desktop's program for its type (xdg-open) must also
  // not have failed at once, as it does when there is no such program.
  virtual Result<void> run(const std::string& command, const std::string& path) = 0;
};

// Starts programs found on $PATH, without a shell, and reaps them when they end.
std::unique_ptr<Launcher> makeSystemLauncher();

}  // namespace platform
