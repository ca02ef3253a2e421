/*
 * Builds the Qt application, starts the program's session on it and runs events unless the
 * start-up has already ended the program.
 */
#include "qt/application.h"

#include <cstdlib>

#include "qt/painting.h"

namespace qt {

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  if ((!display || !*display) && !std::getenv("QT_QPA_PLATFORM")) {
    // Qt reads this while QApplication is constructed, so it must be set first.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  auto application = std::make_unique<QApplication>(argc, argv);
  installFontSubstitutes();
  return application;
}

Session::Session(const platform::ProgramFile& programFile)
    : windows(*system.files, *system.pictures,
              varnelo::Services{programFile, *system.screen, *system.clock, system.profile,
                                *system.dialogs, *system.sound, *system.clipboard,
                                *system.launcher, *system.keystrokes}) {}

int runProgram(int argc, char** argv) {
  // Read first, because QApplication removes the options it recognises from argc and argv.
  platform::ProgramFile programFile = platform::programFileOf(argc, argv);
  auto application = makeApplication(argc, argv);
  Session session(programFile);
  varnelo::Start(session.windows.program);
  // A quit asked for before exec() has no effect on it.
  if (session.windows.runtime.ended()) return 0;
  return application->exec();
}

}  // namespace qt
