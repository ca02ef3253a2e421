/*
 * Entry point of the script runner. It answers --help and --controls by itself and returns before
 * any run is opened; otherwise it chooses the script's stream, opens the run, and hands both to a
 * ScriptRunner. The runner's begin schedules the first line, and the lines are then carried out
 * inside the event loop that exec runs. The exit status comes from the runner, or is 2 when the
 * arguments or the script file cannot be used.
 */
#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>

#include "forms/form.h"
#include "platform/system/filesystem.h"
#include "program/windows.h"
#include "qt/app/run.h"
#include "qt/services/qt_pictures.h"
#include "script/session.h"
#include "zoom/zoom_window.h"

namespace {

// The text is part of what --controls prints, so changing a name here changes that output. The
// switch has no default, which lets a compiler warn when a new kind is left out.
const char* kindName(forms::ControlKind kind) {
  using enum forms::ControlKind;
  switch (kind) {
    case Image: return "image";
    case PictureBox: return "picture box";
    case Label: return "label";
    case DriveList: return "drive list";
    case FolderList: return "folder list";
    case TextBox: return "text box";
    case CommandButton: return "command button";
    case CheckBox: return "check box";
    case OptionButton: return "option button";
    case Frame: return "frame";
    case Shape: return "shape";
    case Line: return "line";
  }
  return "control";
}

// Builds the window from its declaration, apart from any running program, and lists it.
template <class Window>
void printControlsOf(forms::Runtime& runtime, std::ostream& out) {
  // The form is made first because the window is built on it; being declared later, the window is
  // also destroyed first.
  forms::Form form(runtime, Window::spec());
  const Window window(form);
  for (const auto& control : form.controls()) {
    out << form.name() << '.' << control->name();
    // An index below 0 stands for a control without one, so the brackets appear from index 0
    // upward.
    if (control->index() >= 0) out << '(' << control->index() << ')';
    out << ' ' << kindName(control->kind()) << '\n';
  }
}

// Prints every control of every window as the declarations of the windows give them, one a
// line in layout order: WINDOW.NAME or WINDOW.NAME(INDEX), then its kind.
void printControls(std::ostream& out) {
  const std::unique_ptr<platform::FileSystem> files = platform::makeSystemFileSystem();
  qt::QtPictures pictures{varnelo::kLargestZoomImage};
  // One runtime serves all three windows. It is given the file system and the pictures, so these
  // are declared first and outlive it.
  forms::Runtime runtime(*files, pictures);
  printControlsOf<varnelo::MainWindow>(runtime, out);
  printControlsOf<varnelo::ZoomWindow>(runtime, out);
  printControlsOf<varnelo::SettingsWindow>(runtime, out);
}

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
         "Shift+Tab, Space, BackSpace, Left, Right, Up, Down, PageUp, PageDown, F1, F6, Alt+F4,\n"
         "+, KP_Add, a letter, Ctrl+LETTER.\n"
         "Events print as they happen: ! message, ! beep, ! sound, ! run, ! activate, ! keys,\n"
         "! clipboard, ! pointer, ! end.\n"
         "Exit status: 0 all held, 1 an expect failed, 2 a bad line (printed as ? LINE: WHY).\n"
         "The whole language: man varnelo-script.\n";
}

}  // namespace

// varnelo-script [SCRIPT]: runs Varnelo driven by the script's lines (standard input when
// SCRIPT is absent or "-").
int main(int argc, char** argv) {
  // The two options are recognised only as the sole argument. With a second argument argc is 3 and
  // the usage error below applies; any other single word except "-" is taken as a script path.
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    printSummary(std::cout);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--controls") {
    printControls(std::cout);
    return 0;
  }
  if (argc > 2) {
    std::cerr << "usage: varnelo-script [SCRIPT]\n";
    return 2;
  }
  std::ifstream file;
  // The argc test comes first, so argv[1] is not read when there is no argument.
  bool fromInput = argc < 2 || std::string_view(argv[1]) == "-";
  if (!fromInput) {
    file.open(argv[1]);
    // A file that cannot be opened is reported here, before the run exists, and not mistaken for
    // an empty script.
    if (!file) {
      std::cerr << "varnelo-script: cannot read " << argv[1] << "\n";
      return 2;
    }
  }
  // Made once the script is open: a signal that comes while its opening waits ends the runner.
  std::unique_ptr<qt::Run> run = qt::Run::open(argv[0], qt::WithoutDisplay::Offscreen);
  // The script is read through a reference to the stream, on another thread, so file is declared
  // ahead of the runner and lives longer.
  script::ScriptRunner runner(fromInput ? std::cin : file, *run);
  // begin must come before exec: it only schedules the first line, and exec does not return until
  // the loop ends.
  runner.begin();
  run->exec();
  // When the loop ends normally, the result is 1 if an expect failed and 0 otherwise; what exec
  // returns is not used.
  return runner.status();
}
