#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>

#include "qt/app/run.h"
#include "script/script_runner.h"

// varnelo-script [SCRIPT]: runs Varnelo driven by the script's lines (standard input when
// SCRIPT is absent or "-").
int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: varnelo-script [SCRIPT]\n";
    return 2;
  }
  std::ifstream file;
  bool fromInput = argc < 2 || std::string_view(argv[1]) == "-";
  if (!fromInput) {
    file.open(argv[1]);
    if (!file) {
      std::cerr << "varnelo-script: cannot read " << argv[1] << "\n";
      return 2;
    }
  }
  // Made once the script is open: a signal that comes while its opening waits ends the runner.
  std::unique_ptr<qt::Run> run = qt::Run::open(argv[0], qt::WithoutDisplay::Offscreen);
  script::ScriptRunner runner(fromInput ? std::cin : file, *run);
  runner.begin();
  run->exec();
  return runner.status();
}
