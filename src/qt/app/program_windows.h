#pragma once

#include "forms/runtime.h"
#include "qt/view/qt_view.h"
#include "shell/windows.h"

namespace qt {

// The program on its own runtime, drawn in real windows: what every run has besides the
// services it is given. Its windows are defined, ready for the start-up.
struct ProgramWindows {
  explicit ProgramWindows(varnelo::Services services);
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  forms::Runtime runtime;
  QtView view{runtime};
  varnelo::Services services;
  varnelo::Program program{runtime, services};
};

}  // namespace qt
