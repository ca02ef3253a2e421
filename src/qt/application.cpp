#include "qt/application.h"

#include <cstdlib>

#include "qt/painting.h"

namespace qt {

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  if ((!display || !*display) && !std::getenv("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  auto application = std::make_unique<QApplication>(argc, argv);
  installFontSubstitutes();
  return application;
}

Session::Session(const platform::ProgramFile& programFile)
    : services{programFile,       *system.screen,    *system.clock,
               system.profile,    *system.dialogs,   *system.sound,
               *system.clipboard, *system.launcher, *system.keystrokes} {
  runtime.attach(&view);
  varnelo::defineWindows(program);
}

int runProgram(int argc, char** argv) {
  platform::ProgramFile programFile = platform::programFileOf(argc, argv);
  auto application = makeApplication(argc, argv);
  Session session(programFile);
  varnelo::Start(session.program);
  if (session.runtime.ended()) return 0;
  return application->exec();
}

}  // namespace qt
