// Starts the program, shows its main window and, once the first paint is done, writes its peak
// resident memory in kB and ends.

#include <QApplication>
#include <QWidget>

#include "first_paint.h"
#include "started_program.h"

int main(int argc, char** argv) {
  bench::StartedProgram started(argc, argv);
  bench::FirstPaintReporter reporter;
  started.mainClient()->installEventFilter(&reporter);
  return QApplication::exec();
}
