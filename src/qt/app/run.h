#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/program_file.h"
#include "qt/app/ending_signals.h"
#include "qt/app/program_windows.h"
#include "qt/app/qt_arguments.h"
#include "qt/app/system_services.h"

namespace qt {

// What a run does when $DISPLAY names no X display that accepts it: the program refuses to
// start; the scripted runner and the benchmarks draw on Qt's offscreen platform.
enum class WithoutDisplay { Refuse, Offscreen };

// A run of the program, made the same way for the program, the scripted runner and the
// benchmarks: Qt's application on the X11 platform (or the one QT_QPA_PLATFORM names) with the
// substitutes for the program's font names, the ending signals watched, the real services,
// and the program on them.
class Run final {
 public:
  // The run for a program started as PROGRAM_NAME; null when there is no X display and
  // WITHOUT_DISPLAY refuses to run without one.
  static std::unique_ptr<Run> open(const std::string& programName, WithoutDisplay withoutDisplay);
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  SystemServices& system() { return *system_; }
  // The program as PROGRAM_FILE, on the real services with REPLACEMENTS in place of some, its
  // windows defined, ready for its start-up.
  ProgramWindows& define(platform::ProgramFile programFile,
                         const ServiceReplacements& replacements = {});
  // Runs events until the application is told to quit or one of the ending signals comes;
  // then a program that has not ended is closed as the user closes its main window. A program
  // that ended, or a signal that came, during its start-up runs no events.
  void exec();

 private:
  explicit Run(std::vector<std::string> qtWords);

  QtArguments qtArguments_;
  std::unique_ptr<QApplication> application_;
  EndingSignals endingSignals_;
  std::unique_ptr<SystemServices> system_;
  std::unique_ptr<ProgramWindows> windows_;
};

// A whole normal run of the program: returns the exit status.
int runProgram(int argc, char** argv);

}  // namespace qt
