#pragma once

// A run of a script: the program it started, what its commands share, and the runner that
// feeds it the lines.

#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "program/program.h"
#include "qt/app/program_windows.h"
#include "qt/app/run.h"
#include "qt/input/user_input.h"
#include "script/script_lines.h"
#include "script/services.h"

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

// What the commands of a script share.
struct RunContext {
  qt::Run& run;
  ScriptServices& services;
  // The program file the start-up sees; empty for the varnelo beside the runner.
  std::string programPath;
  std::unique_ptr<Session> session;
  bool expectFailed = false;
  // Runs when the program ends.
  std::function<void()> programEnded;

  // The started program; throws ScriptError before `start`.
  Session& started() const;
  // Throws ScriptError once the program has started.
  void requireNotStarted() const;
};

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
