#pragma once

#include <string>

namespace platform {

// What the program learns of itself at start-up.
struct ProgramFile {
  std::string path;         // the running program file
  std::string folder;       // its folder, without a final "/" (except for the root "/")
  std::string baseName;     // its name without folder and extension
  std::string commandLine;  // the command-line text (see program_arguments.h)
};

// The running program file from /proc/self/exe (else the name it was started by, INVOKED_AS)
// with the command-line text.
ProgramFile programFileOf(const std::string& invokedAs, std::string commandLine);
// Splits a path into the folder and base name parts of ProgramFile.
ProgramFile programFileAt(const std::string& path, std::string commandLine);

}  // namespace platform
