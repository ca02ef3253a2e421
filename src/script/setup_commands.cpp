/*
 * Implements the script commands that prepare a run and start the program. The commands leave
 * their settings in the shared RunContext, and start reads the path from it and hands over the
 * services. Apart from clock, they refuse to run once a session exists.
 */
#include <unistd.h>

#include <filesystem>

#include "script/commands.h"
#include "script/script_error.h"

namespace script {

namespace {

// The varnelo built beside this runner.
std::string defaultProgramPath() {
  // The link names the running executable itself, so the result does not depend on the working
  // folder, which cwd may have changed.
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "varnelo").string();
}

void program(RunContext& context, const ScriptLine& line) {
  context.requireNotStarted();
  requireWords(line, 1, 1);
  context.programPath = line.words[0];
}

void screen(RunContext& context, const ScriptLine& line) {
  context.requireNotStarted();
  requireWords(line, 2, 2);
  int width = integerWord(line.words[0]);
  int height = integerWord(line.words[1]);
  if (width <= 0 || height <= 0) throw ScriptError("the screen needs a positive size");
  context.services.screen.fix(width, height);
}

// Allowed after start too, so a script can move the time while the program runs.
void clock(RunContext& context, const ScriptLine& line) {
  requireWords(line, 2, 2);
  context.services.clock.fix(parseLocalTime(line.words[0], line.words[1]));
}

void cwd(RunContext& context, const ScriptLine& line) {
  context.requireNotStarted();
  requireWords(line, 1, 1);
  if (chdir(line.words[0].c_str()) != 0) throw ScriptError("no folder " + line.words[0]);
}

void start(RunContext& context, const ScriptLine& line) {
  context.requireNotStarted();
  std::string path = context.programPath.empty() ? defaultProgramPath() : context.programPath;
  qt::ProgramWindows& windows = context.run.define(platform::programFileAt(path, line.rest),
                                                   context.services.replacements());
  // Stored before start() is called: start-up may open a modal window, and the script lines run
  // from its loop need context.started() to find the session.
  context.session = std::make_unique<Session>(windows, context.programEnded);
  context.session->start();
}

}  // namespace

CommandTable setupCommands() {
  return {
      {"program", program}, {"screen", screen}, {"clock", clock}, {"cwd", cwd}, {"start", start}};
}

}  // namespace script
