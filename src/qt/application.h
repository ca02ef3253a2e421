#pragma once

#include <QApplication>
#include <memory>

#include "forms/runtime.h"
#include "qt/qt_view.h"
#include "qt/system_services.h"
#include "shell/program.h"

namespace qt {

// Creates the QApplication: on the display of $DISPLAY, or on Qt's offscreen platform when
// there is none; installs the substitutes for the program's font names.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

// The program with its real services and windows, ready to start.
struct Session {
  explicit Session(const platform::ProgramFile& programFile);

  SystemServices system;
  forms::Runtime runtime{*system.files, *system.pictures};
  QtView view{runtime};
  varnelo::Services services;
  varnelo::Program program{runtime, services};
};

// A whole normal run of the program: returns the exit status.
int runProgram(int argc, char** argv);

}  // namespace qt
