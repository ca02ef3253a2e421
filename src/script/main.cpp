#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>

#include "program/windows.h"
#include "qt/app/run.h"
#include "script/control_list.h"
#include "script/script_runner.h"

namespace {

// Prints the summary of the language, the windows named as their declarations name them.
void printSummary(std::ostream& out) {
  const std::string_view main = varnelo::MainWindow::spec().name;
  out << "Usage: varnelo-script [SCRIPT | -]   (varnelo-script --controls lists the controls)\n"
         "Runs Varnelo driven by the lines of SCRIPT (standard input when absent or -), one "
         "command\n"
         "a line; blank lines and lines starting with # are skipped.\n"
         "\n"
         "Before the start:  program PATH | screen W H | clock YYYY-MM-DD HH:MM:SS | cwd PATH\n"
         "                   start [COMMAND-LINE TEXT]\n"
         "Actions:           down CONTROL [BUTTON] [X Y]     up CONTROL [BUTTON] [X Y]\n"
         "                   move CONTROL BUTTONS X Y        click CONTROL [X Y]\n"
         "                   dblclick CONTROL [X Y]          pick "
      << main << ".Drive1 DRIVE\n"
      << "                   open " << main
      << ".Dir1 PATH         type CONTROL TEXT\n"
         "                   check CONTROL on|off            key WINDOW KEY\n"
         "                   close|minimize|restore WINDOW   drag WINDOW LEFT TOP\n"
         "Looking:           get NAME | expect NAME = VALUE | snap WINDOW FILE.png\n"
         "                   clipboard | save-clipboard FILE.png\n"
         "\n"
         "Windows: "
      << main << ", " << varnelo::ZoomWindow::spec().name << ", "
      << varnelo::SettingsWindow::spec().name
      << "; controls WINDOW.NAME or WINDOW.NAME(INDEX); positions\n"
         "in twips (15 a pixel) from the control's top-left corner, its centre by default. "
         "BUTTON:\n"
         "left, right, middle; BUTTONS: none or names joined by +. KEY: Escape, Return, Tab,\n"
         "Space, Left, Right, Up, Down, PageUp, PageDown, F1, +, KP_Add, a letter, Ctrl+LETTER.\n"
         "Events print as they happen: ! message, ! beep, ! sound, ! run, ! activate, ! keys,\n"
         "! clipboard, ! pointer, ! end.\n"
         "Exit status: 0 all held, 1 an expect failed, 2 a bad line (printed as ? LINE: WHY).\n"
         "The whole language: man varnelo-script.\n";
}

}  // namespace

// varnelo-script [SCRIPT]: runs Varnelo driven by the script's lines (standard input when
// SCRIPT is absent or "-").
int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    printSummary(std::cout);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--controls") {
    script::printControls(std::cout);
    return 0;
  }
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
