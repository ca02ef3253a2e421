#include <fstream>
#include <iostream>
#include <string_view>

#include "qt/app/application.h"
#include "script/script_runner.h"

// varnelo-script [SCRIPT]: runs Varnelo driven by the script's lines (standard input when
// SCRIPT is absent or "-").
int main(int argc, char** argv) {
  auto application = qt::makeApplication(argc, argv);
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
  script::ScriptRunner runner(fromInput ? std::cin : file);
  runner.begin();
  application->exec();
  return runner.status();
}
