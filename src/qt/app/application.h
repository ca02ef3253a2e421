#pragma once

#include <QApplication>
#include <memory>

#include "qt/app/program_windows.h"
#include "qt/services/system_services.h"

namespace qt {

// Creates the QApplication for the scripted runner and the benchmarks: on the X display of
// $DISPLAY when it is reachable, else on Qt's offscreen platform, unless QT_QPA_PLATFORM names
// one; installs the substitutes for the program's font names.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

// The program with its real services and windows, ready to start.
struct Session {
  explicit Session(const platform::ProgramFile& programFile);

  SystemServices system;
  ProgramWindows windows;
};

// A whole normal run of the program: returns the exit status.
int runProgram(int argc, char** argv);

}  // namespace qt
