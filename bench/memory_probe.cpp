// Starts the program, opens the folder given, draws its first page and writes the process's
// peak resident memory in kB (VmHWM).

#include <QApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "started_program.h"

namespace {

std::string peakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmHWM:") {
      status >> word;
      return word;
    }
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: memory_probe FOLDER\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  bench::StartedProgram started(argc, argv);
  started.openFolder(folder);
  QApplication::processEvents();
  std::printf("%s\n", peakResidentKb().c_str());
  return 0;
}
