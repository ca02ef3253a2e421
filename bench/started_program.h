#pragma once

#include <QApplication>
#include <memory>
#include <string>

#include "qt/app/application.h"

namespace bench {

// The program of this build with its real services and windows, started the way a normal run
// starts it: settings read, main window shown.
class StartedProgram {
 public:
  StartedProgram(int& argc, char** argv);

  varnelo::Program& program() { return session_.windows.program; }
  qt::QtView& view() { return session_.windows.view; }
  // The widget that draws the main window's client area.
  QWidget* mainClient();
  // Opens FOLDER in the folder list, whose change scans it and shows the first page.
  void openFolder(const std::string& folder);

 private:
  std::unique_ptr<QApplication> application_;
  qt::Session session_;
};

}  // namespace bench
