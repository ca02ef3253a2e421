#pragma once

#include <QApplication>
#include <memory>

namespace qt {

// Creates the QApplication: on the display of $DISPLAY, or on Qt's offscreen platform when
// there is none; installs the substitutes for the program's font names.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

// A whole normal run of the program: returns the exit status.
int runProgram(int argc, char** argv);

}  // namespace qt
