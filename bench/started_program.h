#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "qt/app/run.h"

namespace bench {

// The program of this build with its real services and windows, started the way a normal run
// starts it: settings read, main window shown; with COMMAND_LINE as its command-line text.
class StartedProgram {
 public:
  StartedProgram(int argc, char** argv, std::string commandLine = "");

  varnelo::Program& program() { return windows_.program; }
  qt::QtView& view() { return windows_.view; }
  // The widget that draws the main window's client area.
  QWidget* mainClient();
  // Opens FOLDER in the folder list, whose change scans it and shows the first page.
  void openFolder(const std::string& folder);

 private:
  std::unique_ptr<qt::Run> run_;
  qt::ProgramWindows& windows_;
};

}  // namespace bench
