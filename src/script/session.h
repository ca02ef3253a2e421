#pragma once

#include <functional>

#include "program/program.h"
#include "qt/app/program_windows.h"
#include "qt/input/user_input.h"

namespace script {

// The program started by the script: its windows on real Qt windows, its services recorded.
class Session final {
 public:
  // WINDOWS: the program of the run, its services recorded. ENDED runs when the program ends.
  Session(qt::ProgramWindows& windows, std::function<void()> ended);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the program's start-up.
  void start();

  varnelo::Program& program() { return windows_.program; }
  forms::Runtime& runtime() { return windows_.runtime; }
  qt::UserInput& input() { return input_; }
  qt::QtView& view() { return windows_.view; }

 private:
  qt::ProgramWindows& windows_;
  qt::UserInput input_;
};

}  // namespace script
