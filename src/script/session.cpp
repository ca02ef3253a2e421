/*
 * Turns the program's runtime callbacks into event lines. They are installed in the constructor,
 * so start() already runs with them in place.
 */
#include "script/session.h"

#include "qt/view/drag_out.h"
#include "script/output.h"

namespace script {

Session::Session(qt::ProgramWindows& windows, std::function<void()> ended)
    : windows_(windows), input_(windows_.view) {
  qt::allowDragOut(false);
  windows_.runtime.onPointerChanged = [](forms::Form& form) {
    if (form.name() != varnelo::MainWindow::spec().name) return;
    printLine("! pointer " + std::to_string(form.mousePointer()));
  };
  windows_.runtime.onEnd = [ended = std::move(ended)] {
    // Printed first, because ended() may leave the process and not return.
    printLine("! end");
    ended();
  };
}

void Session::start() { varnelo::Start(windows_.program); }

}  // namespace script
