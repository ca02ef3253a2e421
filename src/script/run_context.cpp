/*
 * Guards the order of commands: a null session means not started, and either check throws
 * ScriptError.
 */
#include "script/run_context.h"

#include "script/script_error.h"

namespace script {

Session& RunContext::started() const {
  if (!session) throw ScriptError("the program has not started");
  return *session;
}

void RunContext::requireNotStarted() const {
  if (session) throw ScriptError("only before start: the program has started");
}

}  // namespace script
