#pragma once

#include <functional>
#include <memory>
#include <string>

#include "qt/app/run.h"
#include "script/script_services.h"
#include "script/session.h"

namespace script {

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

}  // namespace script
