#pragma once

#include <istream>
#include <string>
#include <vector>

#include "qt/app/run.h"
#include "script/run_context.h"
#include "script/script_lines.h"
#include "script/script_services.h"

namespace script {

// Runs a script's lines one at a time from inside the Qt event loop, letting the program run
// until it is idle before each line.
class ScriptRunner final {
 public:
  // Starts the program in RUN at the script's `start`.
  ScriptRunner(std::istream& script, qt::Run& run);
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Schedules the first line; the event loop runs the script.
  void begin();
  // 0 while every expect held, 1 once one failed.
  int status() const { return context_.expectFailed ? 1 : 0; }

 private:
  void arm();
  void step();
  void execute(const std::string& text);
  // Exits the process at once, with what was printed flushed.
  [[noreturn]] void finish(int status);

  ScriptServices services_;
  RunContext context_;
  // How many modal windows were open when each command still running was started.
  std::vector<int> running_;
  bool deferred_ = false;
  // The next line had not arrived when the last step looked for it.
  bool waiting_ = false;
  ScriptLines lines_;
};

}  // namespace script
