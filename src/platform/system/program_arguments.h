#pragma once

#include <string>
#include <vector>

namespace platform {

// What the program's arguments ask for. Only the first argument can be an option: "--help",
// "--version", or "--", which ends the options so that the next argument is a path even when
// it looks like one. Every other argument belongs to the command-line text.
struct ProgramArguments {
  enum class Request { Run, Help, Version };

  Request request = Request::Run;
  // The arguments after the options, joined by single spaces; a relative path is made
  // absolute against the current folder.
  std::string commandLine;
};

// Reads ARGUMENTS (the program's own name left out) in CURRENT_FOLDER.
ProgramArguments readProgramArguments(const std::vector<std::string>& arguments,
                                      const std::string& currentFolder);

// The program's arguments (argv[1] on) in the process's current folder.
ProgramArguments readProgramArguments(int argc, char** argv);

}  // namespace platform
