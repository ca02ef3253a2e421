// Starts the program, opens the folder given and, once its first page is painted, writes the
// process's peak resident memory in kB (VmHWM) and ends.

#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "first_paint.h"
#include "started_program.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: memory_probe FOLDER\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  bench::StartedProgram started(argc, argv);
  started.openFolder(folder);
  bench::FirstPaintReporter reporter;
  started.mainClient()->installEventFilter(&reporter);
  return QApplication::exec();
}
