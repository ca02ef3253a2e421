#pragma once

#include <functional>

#include "forms/runtime.h"
#include "qt/qt_view.h"
#include "qt/user_input.h"
#include "script/script_services.h"
#include "shell/program.h"

namespace script {

// The program started by the script: its windows on real Qt windows, its services recorded.
class Session final {
 public:
  // ENDED runs when the program ends.
  Session(ScriptServices& services, platform::ProgramFile program, std::function<void()> ended);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  // Runs the program's start-up.
  void start();

  varnelo::Program& program() { return program_; }
  forms::Runtime& runtime() { return runtime_; }
  qt::UserInput& input() { return input_; }

 private:
  varnelo::Services services_;
  forms::Runtime runtime_;
  qt::QtView view_;
  varnelo::Program program_;
  qt::UserInput input_;
};

}  // namespace script
