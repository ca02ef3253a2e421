#include "qt/application.h"

#include <cstdlib>

#include "forms/runtime.h"
#include "qt/painting.h"
#include "qt/qt_view.h"
#include "qt/system_services.h"
#include "shell/program.h"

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

int runProgram(int argc, char** argv) {
  platform::ProgramFile programFile = platform::programFileOf(argc, argv);
  auto application = makeApplication(argc, argv);
  SystemServices system;
  forms::Runtime runtime(*system.files, *system.pictures);
  QtView view(runtime);
  runtime.attach(&view);
  varnelo::Services services{programFile,       *system.screen,    *system.clock,
                             system.profile,    *system.dialogs,   *system.sound,
                             *system.clipboard, *system.launcher, *system.keystrokes};
  varnelo::Program program{runtime, services};
  varnelo::defineWindows(program);
  varnelo::Start(program);
  if (runtime.ended()) return 0;
  return application->exec();
}

}  // namespace qt
